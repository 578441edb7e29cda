/*
 * Shares decoded files among images and delays decoding while a load lock asks for it. Open looks
 * a file up by full path, box and tinting, and makes a new waiting picture when there is no usable
 * one. Load runs either there or on the first question about the picture that finds loading not
 * held. The table has only weak references, so a picture lives as long as its images, or longer if
 * it is among the kept skin pictures.
 */
#include "Picture.h"

#include <unordered_map>

#include "RenditionCache.h"
#include "tavlon/imfile.h"
#include "tavlon/imlog.h"
#include "tavlon/immortal.h"

namespace corvane {

struct Picture::SharedFiles {
    struct Hash {
        size_t operator()(const FileKey& key) const { return std::hash<std::wstring>()(key.fullPath); }
    };

    std::unordered_map<FileKey, std::weak_ptr<Picture>, Hash> pictures;

    /// Decoding takes milliseconds, and menus and tips load their pictures each time that they open.
    void Keep(const std::shared_ptr<Picture>& picture) {
        constexpr size_t kMostKept = 256;
        constexpr size_t kMostPixels = 96 * 96;
        const std::vector<Frame>& frames = picture->m_decoded.frames;
        // A failed load has no frames and is not kept either. A 96 by 96 picture just fits.
        if (frames.size() != 1 || frames.front().raster.pixels.size() > kMostPixels)
            return;
        // The list is in order of loading, so the oldest goes first.
        if (kept.size() == kMostKept)
            kept.erase(kept.begin());
        kept.push_back(picture);
    }

    std::vector<std::shared_ptr<Picture>> kept;
};

std::shared_ptr<Picture> Picture::Open(const wchar_t* path, WLSize box, bool mayWait) {
    FileKey key{g_imFS->GetFullPath(path), box.cx, box.cy, {}};
    // A path that GetFullPath changes counts as a skin file, and one that comes back unchanged
    // does not.
    const bool isSkinFile = key.fullPath != path;
    key.tinting = CurrentTinting(isSkinFile);

    auto& pictures = Immortal<SharedFiles>().pictures;
    const auto found = pictures.find(key);
    std::shared_ptr<Picture> picture = found != pictures.end() ? found->second.lock() : nullptr;
    // A failed file gets a fresh attempt at each Open. The field is read directly because Error
    // could start a load.
    if (!picture || picture->m_decoded.error != CORVANE_OK) {
        picture = std::make_shared<Picture>(Decoded(), key.tinting);
        picture->m_name = path;
        picture->m_file = key;
        picture->m_waiting = true;
        pictures[std::move(key)] = picture;
    }
    // Skin files load at once even if the caller allows waiting.
    if (picture->m_waiting && (isSkinFile || !mayWait)) {
        picture->Load();
        if (isSkinFile)
            Immortal<SharedFiles>().Keep(picture);
        if (isSkinFile && picture->m_decoded.error != CORVANE_OK)
            IM_LOG_INFO("missing picture %s", g_strHelp->Narrow(path).c_str());
    }
    return picture;
}

void Picture::ReleaseKept() {
    Immortal<SharedFiles>().kept.clear();
}

// Cached renditions are keyed by this address, which a new picture could reuse.
Picture::~Picture() {
    RenditionCache::Get().Forget(this);
    auto& pictures = Immortal<SharedFiles>().pictures;
    // After a failure the entry may belong to a later attempt.
    if (const auto found = pictures.find(m_file); found != pictures.end() && found->second.expired())
        pictures.erase(found);
}

// Not a mere query: it decodes the file as soon as no lock holds loading, and so do Error and
// Frames through it.
bool Picture::IsLoading() {
    if (m_waiting && !CAsyncLoadOnShowLock::IsLoadingHeld())
        Load();
    return m_waiting;
}

CORVANE_ERR Picture::Error() {
    return IsLoading() ? CORVANE_OK : m_decoded.error;
}

const std::vector<Frame>& Picture::Frames() {
    IsLoading();
    return m_decoded.frames;
}

CImObT<IImgColorModifier> Picture::Modifier() const {
    return ownModifier.Get() || !m_tinting ? ownModifier : g_imgMgr->GetGlobalModifier(*m_tinting);
}

// Clearing the flag means that a failure is final for this picture.
void Picture::Load() {
    m_waiting = false;
    m_decoded = DecodeFile(m_file.fullPath.c_str(), {m_file.boxWidth, m_file.boxHeight});
}

}  // namespace corvane
