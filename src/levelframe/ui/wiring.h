#pragma once

#include "engine/scene/node.h"

/// How tools and icons reach the view. A tool called "SoapTool" and a group called "ClothesIcons" call these described
/// methods of the view's node, with the component or icon in question; those in brackets may be missing.
///
///     OnToolSoapClick                          a first-bar tool in click mode
///     [OnToolSoapStart]  [OnToolsStart]        picked up
///     OnToolSoapHover    [OnToolSoapHoverOut]  moved over one of its targets, or over nothing
///     [OnToolSoapEnd]    [OnToolsEnd]          let go
///     [OnToolsMissed]                          let go with its work undone
///     OnSoapComplete                           a foam or scribble tool has finished
///     OnChangeClothes    [OnClothesConfirmed]  an icon was chosen, with its number; the second bar was closed
namespace tavi::Wiring {

/// Any drag of the tool hides `handTip`.
void ConnectTool(Ref<Node> tool, Ref<Node> view, Ref<Node> handTip);
/// A choice also pops in the close button of `secondBar`.
void ConnectIcons(Ref<Node> group, Ref<Node> view, Ref<Node> secondBar);
void SendConfirmed(Ref<Node> group, Ref<Node> view);

}  // namespace tavi::Wiring
