#pragma once

/// Whether the class system runs in its USM mode, in which a library registers its script side each time it
/// is initialised, and not only the first time. It is off until the application turns it on. Any thread
/// may ask and set it.
bool omGetBrelUsingUSM() noexcept;
void omSetBrelUsingUSM(bool usingUSM) noexcept;
