#pragma once

// A range control tells its listener of a press before the press goes on: an arrow before it repeats, a step before the
// value is written. Hiding and disabling a control both reset it, so a control that counts the resets that reach it
// can tell whether the listener ended the press meanwhile.

/// Runs `callOut` and answers whether the press is still on: not when `isThere` finds the holder gone, nor when
/// `resets`, the holder's count of resets, has moved meanwhile. `resets` is read only while the holder is there.
template <class CallOut, class IsThere>
bool HeraldPress(const unsigned& resets, CallOut callOut, IsThere isThere) {
    const unsigned before = resets;
    callOut();
    return isThere() && resets == before;
}
