/*
 * Keeps finished rasters in a map ordered by key, beside a list that runs from the least to the
 * most recently used. A list node points at the key inside its map entry, and the entry holds its
 * list position, so Find can move it to the end and Trim can evict from the front without
 * searching the list.
 */
#include "RenditionCache.h"

#include <utility>

#include "tavlon/immortal.h"

namespace corvane {
namespace {

// Counts capacity, which stays fixed once the raster is shared as const, so Erase subtracts
// exactly what Add put on.
size_t CostOf(const Raster& raster) {
    constexpr size_t kBookkeepingBytes = 256;
    return raster.pixels.capacity() * sizeof(Pixel) + raster.storedRow.capacity() * sizeof(int) + kBookkeepingBytes;
}

}  // namespace

RenditionCache& RenditionCache::Get() {
    return Immortal<RenditionCache>();
}

Rendition RenditionCache::Find(const RenditionKey& key) {
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return nullptr;
    m_oldestFirst.splice(m_oldestFirst.end(), m_oldestFirst, found->second.age);
    return found->second.rendition;
}

Rendition RenditionCache::Add(const RenditionKey& key, Raster raster) {
    Rendition rendition = std::make_shared<const Raster>(std::move(raster));
    if (!IsWorthKeeping(rendition->Bounds().Size()))
        return rendition;
    // A key already present keeps its older rendition, and the caller still gets the new one.
    if (const auto [entry, added] = m_entries.try_emplace(key); added) {
        entry->second = {rendition, m_oldestFirst.insert(m_oldestFirst.end(), &entry->first)};
        m_size += CostOf(*rendition);
        Trim(m_limit);
    }
    return rendition;
}

bool RenditionCache::IsWorthKeeping(WLSize size) const {
    return std::cmp_less_equal(std::int64_t{size.cx} * size.cy, m_limit / 2 / sizeof(Pixel));
}

void RenditionCache::Forget(const Picture* picture) {
    // Keys sort by picture first, and frame -1 comes before frames counted from 0.
    RenditionKey first;
    first.picture = picture;
    first.frame = -1;
    for (auto entry = m_entries.lower_bound(first); entry != m_entries.end() && entry->first.picture == picture;)
        entry = Erase(entry);
}

void RenditionCache::ForgetTinted() {
    for (auto entry = m_entries.begin(); entry != m_entries.end();)
        entry = entry->first.modifier != 0 ? Erase(entry) : std::next(entry);
}

size_t RenditionCache::SetLimit(size_t bytes) {
    Trim(bytes);
    return std::exchange(m_limit, bytes);
}

RenditionCache::Entries::iterator RenditionCache::Erase(Entries::iterator entry) {
    m_size -= CostOf(*entry->second.rendition);
    m_oldestFirst.erase(entry->second.age);
    return m_entries.erase(entry);
}

void RenditionCache::Trim(size_t bytes) {
    // An entry costs at least 256 bytes, so the list is not empty here.
    while (m_size > bytes)
        Erase(m_entries.find(*m_oldestFirst.front()));
}

}  // namespace corvane
