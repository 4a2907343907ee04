#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tavi {

/// Hands an http or https address to the player's browser. An empty one does nothing; any other is refused with a
/// warning.
void OpenWebAddress(const std::string& address);

/// Keeps a button whose web address is empty from seeming broken. Bind Show beside the handler that opens the address.
class EmptyAddressToast final : public Component {
 public:
  /// Shows the message as a toast, unless an address is opened in this step.
  Routine Show();

  std::string message = "This button has no web address yet.";
  std::string voice;  ///< The message, read out.
};

}  // namespace tavi
