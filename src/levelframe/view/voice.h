#pragma once

#include <string_view>

/// Instructions and praise, one line at a time, however quick the child is.
namespace tavi::Voice {

/// Speaks at once. It cuts short the line before it, and drops one that is waiting.
void Say(std::string_view path);
/// Speaks as soon as the present line is over, in place of any that is already waiting.
void SayNext(std::string_view path);

}  // namespace tavi::Voice
