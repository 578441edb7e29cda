#include "support/SkinTest.h"
#include "wskinlib/quillet.h"

namespace {

using CreatorTest = SkinTest;

template <auto Creator, auto... Arguments>
CWSCtrl Make(IWSkin* owner, const CWSCtrl& parent) {
    return (g_skinRes->*Creator)(owner, parent, Arguments...);
}

template <auto Query>
bool Is(const CWSCtrl& ctrl) {
    return (ctrl.GetCtrl()->*Query)()->IsNotNull();
}

constexpr int kNoEvent = 0;

const struct {
    CWSCtrl (*make)(IWSkin*, const CWSCtrl&);
    bool (*isOfItsKind)(const CWSCtrl&);
    int scriptEvent;
} kCreators[] = {
    {Make<&IWSkinRes::CreateStatic, 0>, Is<&IWSkinQuery::QueryText>, kNoEvent},
    {Make<&IWSkinRes::CreateStaticDraw>, Is<&IWSkinQuery::QueryStatic>, 2},
    {Make<&IWSkinRes::CreateStaticColor>, Is<&IWSkinQuery::QueryStaticColor>, kNoEvent},
    {Make<&IWSkinRes::CreateCtrl>,
     [](const CWSCtrl& ctrl) { return ctrl->IsAcceptMouseMsg() && !ctrl->IsProcessMouseMsg(); }, kNoEvent},
    {Make<&IWSkinRes::CreateSpacing>, Is<&IWSkinQuery::QuerySpacing>, kNoEvent},
    {Make<&IWSkinRes::CreateIconStatic>, Is<&IWSkinQuery::QueryIconStatic>, kNoEvent},
    {Make<&IWSkinRes::CreateButton, 1>, Is<&IWSkinQuery::QueryBtn>, kNoEvent},
    {Make<&IWSkinRes::CreateImageButton, nullptr, 0>, Is<&IWSkinQuery::QueryBtn4State>, 3},
    {Make<&IWSkinRes::CreateLinkButton>, Is<&IWSkinQuery::QueryStringBtn>, 4},
    {Make<&IWSkinRes::CreateInfoButton, nullptr>, Is<&IWSkinQuery::QueryInfoBtn>, 5},
    {Make<&IWSkinRes::CreateSwitchButton, nullptr>, Is<&IWSkinQuery::QuerySwitchBtn>, 6},
    {Make<&IWSkinRes::CreateIconButton, nullptr>, Is<&IWSkinQuery::QueryIconBtn>, 7},
    {Make<&IWSkinRes::CreateColorButton, 0>, Is<&IWSkinQuery::QueryBtnColor>, 8},
    {Make<&IWSkinRes::CreateScrollBarV, nullptr>, Is<&IWSkinQuery::QueryScrollBar>, kNoEvent},
    {Make<&IWSkinRes::CreateScrollBarH, nullptr>, Is<&IWSkinQuery::QueryScrollBar>, kNoEvent},
    {Make<&IWSkinRes::CreateGif>, Is<&IWSkinQuery::QueryGif>, kNoEvent},
    {Make<&IWSkinRes::CreateListCtrl>, Is<&IWSkinQuery::QueryListCtrl>, 17},
    {Make<&IWSkinRes::CreateListCtrlEx>, Is<&IWSkinQuery::QueryListCtrlEx>, kNoEvent},
    {Make<&IWSkinRes::CreateCtrlList, nullptr>, Is<&IWSkinQuery::QueryCtrlList>, 14},
    {Make<&IWSkinRes::CreateRTextCtrl, 0>, Is<&IWSkinQuery::QueryRText>, kNoEvent},
    {Make<&IWSkinRes::CreateListLabelBtn, nullptr>, Is<&IWSkinQuery::QueryListLabelBtn>, kNoEvent},
    {Make<&IWSkinRes::CreateTableCtrl, 0>, Is<&IWSkinQuery::QueryTableCtrl>, kNoEvent},
    {Make<&IWSkinRes::CreateTableCtrlEx, 0>, Is<&IWSkinQuery::QueryTableCtrl>, kNoEvent},
    {Make<&IWSkinRes::CreateComboBox>, Is<&IWSkinQuery::QueryComboBoxEx>, kNoEvent},
    {Make<&IWSkinRes::CreateEdit, 0>, Is<&IWSkinQuery::QuerySEdit>, 11},
    {Make<&IWSkinRes::CreateEditNumber, 0>, Is<&IWSkinQuery::QuerySEdit>, 12},
    {Make<&IWSkinRes::CreateEditPwd>, Is<&IWSkinQuery::QuerySEdit>, 13},
    {Make<&IWSkinRes::CreateRadio, 0, nullptr>, Is<&IWSkinQuery::QueryRadio>, kNoEvent},
    {Make<&IWSkinRes::CreateCheckBox, 0, nullptr>, Is<&IWSkinQuery::QueryRadio>, kNoEvent},
    {Make<&IWSkinRes::CreateSpin, nullptr>, Is<&IWSkinQuery::QuerySpin>, kNoEvent},
    {Make<&IWSkinRes::CreateProgress, nullptr>, Is<&IWSkinQuery::QueryProgressCtrl>, kNoEvent},
    {Make<&IWSkinRes::CreateSlider, 0>, Is<&IWSkinQuery::QuerySlider>, kNoEvent},
    {Make<&IWSkinRes::CreateCtrlWnd>, Is<&IWSkinQuery::QueryWndCtrl>, kNoEvent},
    {Make<&IWSkinRes::CreateTreeCtrl, nullptr>, Is<&IWSkinQuery::QueryTreeCtrl>, kNoEvent},
    {Make<&IWSkinRes::CreateCtrlGroup>, Is<&IWSkinQuery::QueryCtrlGroup>, kNoEvent},
};

CWSCtrl LastChildOf(const CWSCtrl& parent) {
    return parent->GetChild(parent->GetChildren()->GetCount() - 1);
}

TEST_F(CreatorTest, EachAppendsAnAnchoredControlOfItsKind) {
    const SkinWindow other;
    const CWSCtrl parent = Add({10, 10, 210, 110});
    for (const auto& creator : kCreators) {
        SCOPED_TRACE(&creator - kCreators);
        const CWSCtrl ctrl = creator.make(other.Skin(), parent);
        EXPECT_TRUE(creator.isOfItsKind(ctrl));
        EXPECT_TRUE(ctrl == LastChildOf(parent));
        EXPECT_EQ(ctrl->GetOwner(), Skin());
        ctrl->SetFromRBWH(0, 0, 50, 40, 1);
        EXPECT_EQ(ctrl->GetRect(), wnd_lib::WLRect(160, 70, 210, 110));

        EXPECT_TRUE(creator.make(Skin(), {})->GetParent() == Root());
        EXPECT_TRUE(creator.make(nullptr, {}).IsNull());
    }
    Paint();
    EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(CreatorTest, ScriptsCreateByNumber) {
    const CWSCtrl parent = Add({10, 10, 210, 110});
    const CWSCtrl gone = Add({});
    Remove(gone);
    for (const auto& creator : kCreators) {
        if (creator.scriptEvent == kNoEvent)
            continue;
        SCOPED_TRACE(creator.scriptEvent);
        const CWSCtrl ctrl = g_skinRes->OnScriptEvent(creator.scriptEvent, parent->GetRefObj());
        EXPECT_TRUE(creator.isOfItsKind(ctrl));
        EXPECT_TRUE(ctrl == LastChildOf(parent));
        EXPECT_EQ(ctrl->GetSkinEvent(), g_skinLib->GetDefSkinEvent());
        for (const CImObj& wrong : {CImObj(), CImObj(L"text"), CImObj(gone), CImObj::ListOf({7, 8})})
            EXPECT_TRUE(g_skinRes->OnScriptEvent(creator.scriptEvent, wrong).IsNull());
    }
    for (const int unknown : {-1, 0, 18})
        EXPECT_TRUE(g_skinRes->OnScriptEvent(unknown, parent->GetRefObj()).IsNull());
}

TEST_F(CreatorTest, ScriptsPassPresetsAndFlags) {
    for (const bool movable : {false, true}) {
        const CWSCtrl btn =
            g_skinRes->OnScriptEvent(3, CImObj::ListOf({Root()->GetRefObj(), "dropbtn_right", movable}));
        EXPECT_EQ(btn->GetChildren()->GetCount(), 1);
        EXPECT_EQ(btn->GetCtrlObj().IsQueryClass(CWSkinMoveBtnEx::GetClassId()) != 0, movable);
    }
}

TEST_F(CreatorTest, ScriptsGetNewCaptionsAndDrawers) {
    const std::pair<int, std::string> cases[] = {
        {9, "CWSkinTextX"}, {10, "CWSkinBtnTextX"}, {15, "CWSkinBtnDrawColor"}, {16, "CWSkinBtnDraw4State"}};
    for (const auto& [event, className] : cases) {
        const CImObj object = g_skinRes->OnScriptEvent(event, 5);
        ASSERT_TRUE(object.IsNotNull());
        EXPECT_EQ(object.GetPtr()->_GetQueryClassName(), className);
        EXPECT_EQ(object.GetPtr()->GetRefCount(), 1);
    }
}

}  // namespace
