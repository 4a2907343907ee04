#pragma once

/// Whether the game makes any sound. It is kept from one run to the next.
namespace tavi::SoundSwitch {

bool IsMuted();
/// Takes effect at once, and is saved.
void SetMuted(bool muted);
/// Gives the game the volume that was saved.
void Restore();

}  // namespace tavi::SoundSwitch
