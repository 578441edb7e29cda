#pragma once

/// What the process holds at one moment, once the image library has emptied its caches.
struct Census {
    static Census Take();

    long objects = 0;
    int windows = 0;
    int gdiHandles = 0;
};
