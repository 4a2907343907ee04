#pragma once

namespace tavi {

/// Has no members: what the tools share is in Trimmings and CommonToolLogicManager.
class ToolCommonScripts {};

}  // namespace tavi
