#pragma once

/// The top-level windows of this thread.
int CountWindows();
/// The GDI objects of this process.
int CountGdiHandles();
