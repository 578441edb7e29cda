#pragma once

#include <list>
#include <map>
#include <memory>

#include "Resample.h"

namespace corvane {

/// What is done to a picture's colours.
struct Coloring {
    COLORREF key = kNoColor;
    bool ignoreAlpha = false;

    auto operator<=>(const Coloring&) const = default;
};

/// How the coloured picture is fitted to its target.
struct Shape {
    Axis horizontal;
    Axis vertical;
    COLORREF centerColor = kNoColor;
    bool colorReplacesCenter = false;
    bool ellipse = false;

    auto operator<=>(const Shape&) const = default;
};

/// All that decides the pixels of one rendition. The default shape stands for the whole picture at its own size.
struct RenditionKey {
    const Picture* picture = nullptr;
    int frame = 0;
    unsigned modifier = 0;
    Coloring coloring;
    Shape shape;

    auto operator<=>(const RenditionKey&) const = default;
};

/// Premultiplied pixels, ready to be copied or blended.
using Rendition = std::shared_ptr<const Raster>;

/// Keeps the most recently drawn renditions within a bound. It holds plain memory, and no GDI handles.
class RenditionCache {
public:
    static RenditionCache& Get();

    /// Null when it is not kept.
    Rendition Find(const RenditionKey& key);
    Rendition Add(const RenditionKey& key, Raster raster);
    /// Whether a rendition of that size would leave room for others.
    bool IsWorthKeeping(WLSize size) const;

    void Forget(const Picture* picture);
    void ForgetTinted();
    void Clear() { Trim(0); }

    size_t SetLimit(size_t bytes);
    size_t Size() const { return m_size; }

private:
    static constexpr size_t kDefaultLimit = 32 << 20;

    struct Entry {
        Rendition rendition;
        std::list<const RenditionKey*>::iterator age;
    };
    using Entries = std::map<RenditionKey, Entry>;

    Entries::iterator Erase(Entries::iterator entry);
    void Trim(size_t bytes);

    Entries m_entries;
    std::list<const RenditionKey*> m_oldestFirst;
    size_t m_size = 0;
    size_t m_limit = kDefaultLimit;
};

}  // namespace corvane
