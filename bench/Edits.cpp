// Typing into one line as wide as the window, against the platform's edit window.

#include "Bench.h"
#include "Stage.h"

namespace {

using namespace bench;

constexpr int kCharacters = 2'000;
constexpr wnd_lib::WLRect kPlace(0, 0, Stage::kWidth, 24);
constexpr std::wstring_view kSentence = L"The quick brown fox jumps over the lazy dog. ";

class Edit {
public:
    static constexpr const char* kSide = "ours";

    Edit() {
        const CWSCtrl edit = g_skinRes->CreateEdit(m_stage.Skin(), {}, 0);
        edit->SetFromLTWH(kPlace.left, kPlace.top, kPlace.Width(), kPlace.Height(), 1);
        edit->QuerySEdit()->SetMaxWord(kCharacters);
        edit->SetCtrlFocus();
        edit->Invalidate();
    }

    HWND Window() const { return m_stage; }

private:
    SkinStage m_stage;
};

class EditWindow {
public:
    static constexpr const char* kSide = "reference";

    EditWindow() : m_edit(m_stage.Add(L"EDIT", WS_BORDER | ES_AUTOHSCROLL, L"", kPlace)) { SetFocus(m_edit); }

    HWND Window() const { return m_edit; }

private:
    PlatformStage m_stage;
    HWND m_edit;
};

template <class View>
double Type() {
    View view;
    Settle();
    size_t typed = 0;
    const auto typeOne = [&] { SendMessageW(view.Window(), WM_CHAR, kSentence[typed++ % kSentence.size()], 0); };
    return kCharacters * TimePainted(view, "edit_typing", typeOne, kCharacters);
}

const Register kTyping({"edit_typing", Type<Edit>, Type<EditWindow>, 1});

}  // namespace
