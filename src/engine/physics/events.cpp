/*
 * Raises press, release and contact events on colliders. A press goes to the collider under the
 * pointer, which is remembered so that the release reaches the same one wherever the pointer is by
 * then. A step gathers the present contacts and compares them with those kept from the step before
 * to tell which begin, stay or end.
 */
#include <algorithm>

#include "engine/core/world_local.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace tavi::Physics {
namespace {

/// A body that a wall has stopped still touches it.
constexpr float kContactSkin = 0.005f;

struct Contact {
  Ref<Collider> listener, other;
  friend bool operator==(const Contact&, const Contact&) = default;
};

struct State {
  Ref<Collider> pressed;
  std::vector<Contact> contacts;
};
WorldLocal<State> state;

bool WantsContacts(const Collider& collider) {
  return collider.onContactBegin.HasListeners() || collider.onContactStay.HasListeners() ||
         collider.onContactEnd.HasListeners();
}

std::vector<Contact> FindContacts() {
  std::vector<Contact> contacts;
  for (const Ref<Collider> listener : Collider::Live()) {
    if (!WantsContacts(*listener)) continue;
    Shape shape = listener->WorldShape();
    shape.radius += kContactSkin;
    for (const Ref<Collider> other : Overlap(shape)) {
      // The hits can include the listener itself and other colliders of its node.
      if (other->node() != listener->node()) contacts.push_back({listener, other});
    }
  }
  return contacts;
}

bool Has(const std::vector<Contact>& contacts, const Contact& contact) {
  return std::ranges::find(contacts, contact) != contacts.end();
}

bool IsOn(Ref<Collider> collider) { return collider && collider->IsLive(); }

}  // namespace

void SendPointer() {
  const PointerState& pointer = Input::Pointer();
  if (pointer.pressed) {
    state->pressed = Collider::Live().empty() ? nullptr : Pick(Camera::Main()->ScreenToWorld(pointer.position));
    if (state->pressed) state->pressed->onPress.Raise();
  } else if (pointer.released) {
    if (const Ref<Collider> pressed = std::exchange(state->pressed, {})) pressed->onRelease.Raise();
  }
}

void Step() {
  Body::StopAllAtWalls();
  const std::vector<Contact> present = FindContacts();
  const std::vector<Contact> former = std::exchange(state->contacts, {});
  for (const Contact& contact : former) {
    const auto& [listener, other] = contact;
    // A collider that was switched off is missing from the present contacts, so its contacts end
    // here too.
    if (listener && other && !Has(present, contact)) listener->onContactEnd.Raise(other);
  }
  for (const Contact& contact : present) {
    // An earlier handler may have switched either side off.
    const auto& [listener, other] = contact;
    const bool on = IsOn(listener) && IsOn(other), stays = Has(former, contact);
    // A kept pair that a handler just switched off stays listed, so the next step can raise its
    // end. A new one is dropped, so no end comes without a begin.
    if (on || stays) state->contacts.push_back(contact);
    if (on) (stays ? listener->onContactStay : listener->onContactBegin).Raise(other);
  }
}

}  // namespace tavi::Physics
