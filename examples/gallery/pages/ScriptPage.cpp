/*
 * Builds a working adding machine through numbered commands alone, with arguments packed into
 * generic values, and shows beside it how a script would write the same calls. Build creates the
 * window's skin, the display and the keys, and gives each key a callable that leads to OnKey.
 * OnKey reads the text of the key, updates the sum or the entry, and passes the result to Show.
 * The page creates the window first, then lets the machine fill it, and last hands its handle to a
 * host control.
 */
#include <algorithm>

#include "Page.h"

namespace {

// The numbers that a script binding hides behind its method names.
enum FactoryEvent { kNewSkin = 1, kNewStatic = 2, kNewImageButton = 3 };
// A number means something only together with the object that receives it: 29 asks a skin for its
// client area but a control for its text object.
enum SkinCommand { kPrepareFrame = 1, kSetCloseOnEsc = 8, kGetClientBk = 29 };
enum CtrlCommand { kGetTextObj = 29, kRedraw = 48, kSetEvents = 67, kSetFromLTWH = 102 };
enum TextCommand { kSetFont = 3, kSetFormat = 7, kSetText = 22, kGetText = 23 };
constexpr int kClickEvent = 1;

// The order is the layout, three keys to a row, and the tour finds a key by its index here.
constexpr const wchar_t* kKeys[] = {L"7", L"8", L"9", L"4", L"5", L"6", L"1", L"2", L"3", L"0", L"Clear", L"Add"};

constexpr const wchar_t* kListing[] = {
    L"skin = factory.event(1, window, true)",
    L"skin.call(1, …, \"Adding machine\", …)",
    L"client = skin.call(29)",
    L"",
    L"key = factory.event(3, client, \"btn_config1\")",
    L"key.call(102, x, y, 84, 44, true)",
    L"key.call(29).call(22, \"7\")",
    L"key.call(67, 1, on_click)",
};

/// An adding machine in a window of its own, made of nothing but values, numbered commands and callables.
class AddingMachine {
public:
    // The window must already have been created. The display comes before the keys because Show
    // needs both its control and its text object.
    void Build(const CImObj& window) {
        m_skin = g_skinRes->OnScriptEvent(kNewSkin, CImObj::ListOf({window, true}));
        m_skin.Call(kPrepareFrame,
                    CImObj::ListOf({L"", false, false, false, L"", L"Adding machine", 0, 30, false, false, 0, 0}));
        m_skin.Call(kSetCloseOnEsc, false);
        const CImObj client = m_skin.Call(kGetClientBk);

        const CImObj display = g_skinRes->OnScriptEvent(kNewStatic, client);
        display.Call(kSetFromLTWH, CImObj::ListOf({16, 14, 268, 56, true}));
        m_display = display;
        m_caption = display.Call(kGetTextObj);
        m_caption.Call(kSetFont, CImObj::ListOf({false, false, false, FW_NORMAL, 32, kDefaultFontFace}));
        m_caption.Call(kSetFormat, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        Show(0);

        for (int i = 0; const wchar_t* text : kKeys) {
            // The view makes this a comparison of characters; two plain pointers would compare
            // addresses.
            const char* preset = text == std::wstring_view(L"Add") ? "colorbtn_config" : "btn_config1";
            const CImObj key = g_skinRes->OnScriptEvent(kNewImageButton, CImObj::ListOf({client, preset, false}));
            // Keys of 84 by 44 with gaps of 8: key 4 goes to column 1 of row 1, at x = 108 and y =
            // 134.
            key.Call(kSetFromLTWH, CImObj::ListOf({16 + i % 3 * 92, 82 + i / 3 * 52, 84, 44, true}));
            key.Call(kGetTextObj).Call(kSetText, text);
            // The callable keeps a bare pointer to this machine, so the machine must stay at its
            // address for as long as the keys can be clicked. The empty object stands for no
            // result.
            key.Call(kSetEvents, CImObj::ListOf({kClickEvent, g_pyLib->MakeCallable([this](const CImObj& sender) {
                                                     OnKey(sender);
                                                     return CImObj();
                                                 })}));
            // Keeps the index of a key equal to its index in kKeys.
            keys.push_back(key);
            ++i;
        }
    }

    std::wstring Shown() const { return m_caption.Call(kGetText).GetWStr(); }

    std::vector<CImObj> keys;

private:
    void OnKey(const CImObj& key) {
        // A digit is taken only while the entry is below this, so 99,999,999 can still grow to
        // 999,999,999 and further digits are ignored.
        constexpr long long kEntryLimit = 100'000'000;
        const std::wstring text = key.Call(kGetTextObj).Call(kGetText).GetWStr();
        Report(L"callable", key);
        if (text == L"Clear") {
            Show(m_sum = m_entry = 0);
        } else if (text == L"Add") {
            // Adds the entry and clears it in one step: with a sum of 19 and an entry of 23 it
            // shows 42, and the next digit starts a new number.
            Show(m_sum += std::exchange(m_entry, 0));
        } else if (m_entry < kEntryLimit) {
            // Whatever gets here must be a digit, because std::stoi throws on other text.
            Show(m_entry = m_entry * 10 + std::stoi(text));
        }
    }

    void Show(long long number) {
        m_caption.Call(kSetText, std::to_wstring(number).c_str());
        // The text object and the control that draws it are separate, so the control has to be
        // told to redraw.
        m_display.Call(kRedraw, false);
    }

    CImObj m_skin;
    CImObj m_display;
    CImObj m_caption;
    long long m_sum = 0;
    long long m_entry = 0;
};

class ScriptPage : public Page {
    void Build() override {
        Heading(L"A child window driven by commands", 0, 0, 300);
        m_window = New<CPellow>();
        // Made as a child window, which the host control below can then take in by its handle.
        m_window->CreateWnd(Owner()->GetWnd(), "GalleryScript", WS_CHILD);
        m_machine.Build(m_window);
        const CWSCtrl host = g_skinRes->CreateCtrlWnd(Owner(), Panel());
        host->QueryWndCtrl()->SetCtrlWnd(m_window->GetHwnd());
        Place(host, 0, kHeadingHeight, 300, 358)->SetVisible(1);

        Heading(L"As a script would write it", 340, 0);
        for (int y = kHeadingHeight; const wchar_t* line : kListing) {
            Label(line, 340, y, 360);
            y += 22;
        }
    }

    void Visit(Tour& tour) override {
        // Each text must occur in kKeys, or the index would run past the last key.
        for (const wchar_t* text : {L"1", L"9", L"Add", L"2", L"3", L"Add"})
            tour.Click(CWSCtrl(m_machine.keys[std::ranges::find(kKeys, std::wstring_view(text)) - kKeys]));
        tour.Expect("19 and 23 make 42", [this] { return m_machine.Shown() == L"42"; });
    }

    AddingMachine m_machine;
    // Declared after the machine, so this reference is released first, while the machine that the
    // callables point to still exists.
    CImObT<CPellow> m_window;
};

const PageEntry kEntry = AddPage<ScriptPage>({
    .order = 130,
    .name = "script",
    .title = L"Scripting",
    .summary = L"Every object answers numbered commands, so any interpreter can be bound to the library.",
    .icon = L"image\\gallery\\page_script.png",
});

}  // namespace
