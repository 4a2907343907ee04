#pragma once

#include <string_view>

/// Instructions and praise, one line at a time, however quick the child is.
namespace tavi::Voice {

/// Speaks at once. It cuts short the line before it, and drops those that are waiting.
void Say(std::string_view path);
/// Speaks as soon as the lines before it are over.
void SayNext(std::string_view path);
/// As Say, for a line that answers the child, such as praise: SayAgain goes on to repeat the line before it.
void SayAside(std::string_view path);
/// Speaks the latest line once more.
void SayAgain();
/// Also while a line is waiting.
bool IsSpeaking();
/// For when the child has already done what they would ask.
void DropWaiting();

}  // namespace tavi::Voice
