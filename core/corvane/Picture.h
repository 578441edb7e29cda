#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Decoder.h"
#include "corvane/imgmgr.h"

namespace corvane {

/// The global modifier that a picture follows, if any.
using Tinting = std::optional<ImgModifierSlot>;

/// The tinting that the load mode and the icon-load flag give to a picture made now.
Tinting CurrentTinting(bool isSkinFile);

/// The untinted pixels that images share.
class Picture {
public:
    /// The picture that is already shared for this file, or a new one, which may hold an error or still be loading.
    static std::shared_ptr<Picture> Open(const wchar_t* path, WLSize box, bool mayWait);

    /// Lets go of the skin pictures that are kept for their next use.
    static void ReleaseKept();

    Picture(Decoded decoded, Tinting tinting) : m_decoded(std::move(decoded)), m_tinting(tinting) {}
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    /// Each of the three first decodes a file that need wait no longer.
    bool IsLoading();
    CORVANE_ERR Error();
    const std::vector<Frame>& Frames();

    const std::wstring& Name() const { return m_name; }
    /// The picture's own modifier, or else the global one that it follows.
    CImObT<IImgColorModifier> Modifier() const;

    CImObT<IImgColorModifier> ownModifier;
    wnd_lib::WLBitmap ownedBitmap;

private:
    struct FileKey {
        std::wstring fullPath;
        int boxWidth = 0;
        int boxHeight = 0;
        Tinting tinting;

        bool operator==(const FileKey&) const = default;
    };
    struct SharedFiles;

    void Load();

    Decoded m_decoded;
    Tinting m_tinting;
    std::wstring m_name;
    FileKey m_file;
    bool m_waiting = false;
};

}  // namespace corvane
