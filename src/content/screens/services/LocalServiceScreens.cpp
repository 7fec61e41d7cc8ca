#include "content/screens/services/Services.h"
#include "platform/device/Device.h"
#include "platform/online/local/LocalAds.h"
#include "platform/ui/Ui.h"
#include "services/GameplayServiceManager.h"

namespace kd {
namespace {

using namespace kit::palette;
using kit::Type;

// The higher canvas lies in front, so a full-screen ad covers the dialogs, and the dialogs cover
// the banner and the rectangle. The other service screens use 90, 94 and 95, which fall between
// the dialogs and the ad.
constexpr int ViewOrder = 40;
constexpr int DialogOrder = 80;
constexpr int AdOrder = 100;
constexpr float BannerHeight = 44;

/// Keeps the widgets in step with what the local services have on screen.
class LocalServiceView : public Component {
public:
    LocalScreens& screens = Shared<LocalScreens>();
    Ref<RectTransform> banner;
    Ref<SceneObject> mrec, fullScreenAd, sheet, sheetRows, consent;
    Ref<Text> adKind, adStatus, sheetTitle;
    Ref<Image> adProgress;

    void CloseAd() const {
        // The button can still be tapped after the ad has gone, and then there is nothing to
        // close.
        if (screens.fullScreenAd) screens.fullScreenAd->Close();
    }
    void CloseSheet() const { screens.sheet.reset(); }
    void AnswerConsent(LocalScreens::ConsentChoice choice) const {
        // The callback is taken out before it is called, so a question gets one answer. A second
        // tap finds null and does nothing, and a new question asked from inside the callback is
        // not wiped.
        if (const auto answer = std::exchange(screens.answerConsent, nullptr)) answer(choice);
    }

private:
    void OnLateFrame() override {
        ShowBanner();
        mrec->SetActive(bool(screens.mrec));
        fullScreenAd->SetActive(bool(screens.fullScreenAd));
        if (screens.fullScreenAd) DescribeAd(*screens.fullScreenAd);
        // This must come before the sheet is made active, because the inactive sheet is the sign
        // that it has yet to be filled. The rows are thus built once for an opening and not in
        // every frame.
        if (screens.sheet && !sheet->IsActiveSelf()) FillSheet(*screens.sheet);
        sheet->SetActive(screens.sheet.has_value());
        consent->SetActive(bool(screens.answerConsent));
    }

    // The other canvases make room for it, so it never covers a control.
    void ShowBanner() const {
        banner->Object().SetActive(bool(screens.banner));
        Edges& inset = Shared<Ui>().screenInset;
        // Clearing both edges first gives the space back when the banner goes, and leaves no old
        // gap when it moves from one edge to the other.
        inset = {};
        if (!screens.banner) return;
        // This relies on the enum listing the top positions first, with TopRight as the last of
        // them.
        const bool onTop = screens.banner->Position() <= AdPosition::TopRight;
        // The inset is the banner's height times the smaller scale. On a screen 1.5 times the
        // reference width and 2 times its height, it is 44 * 1.5 = 66.
        const Vec2 scale = Vec2(Shared<Device>().screenSize) / Canvas::ReferenceSize;
        (onTop ? inset.top : inset.bottom) = std::round(BannerHeight * std::min(scale.x, scale.y));
        banner->anchorMin.y = banner->anchorMax.y = banner->pivot.y = onTop ? 1 : 0;
    }

    void DescribeAd(const LocalAd& ad) const {
        const float left = ad.SecondsUntilReward();
        // The parent is the whole bar, so its track goes away together with the fill.
        adProgress->Object().Parent()->SetActive(ad.GivesReward());
        // The bar fills as the wait runs down, and is full when no seconds are left.
        adProgress->fillAmount = 1 - left / LocalAd::RewardSeconds;
        if (!ad.GivesReward()) {
            adKind->text = ad.Format() == AdFormat::AppOpen ? "APP-OPEN AD" : "INTERSTITIAL";
            adStatus->text = "Tap anywhere to go on";
        } else {
            // The seconds are rounded up, so 2.1 reads as 3, and the text does not show 0 while
            // there is still time to wait.
            adKind->text = "REWARDED VIDEO";
            adStatus->text =
                left > 0 ? fmt::format("Reward in {} s", int(std::ceil(left))) : "Reward earned. Close to collect it.";
        }
    }

    void FillSheet(const LocalScreens::Sheet& content) const {
        sheetTitle->text = "AD UNITS";
        if (content.id == GameplayServiceManager::GetId(LeaderboardID::XPLeaderboard))
            sheetTitle->text = "BEST EXPERIENCE";
        if (content.id == GameplayServiceManager::GetId(LeaderboardID::DistanceLeaderboard))
            sheetTitle->text = "BEST DISTANCE";
        for (SceneObject* old : sheetRows->Children()) old->Destroy();
        // An empty sheet would look broken, so a sentence takes the place of the rows.
        if (content.rows.empty()) kit::Paragraph(*sheetRows, "No scores yet. Finish a race to post one.");
        for (const auto& [name, value] : content.rows) {
            const auto row = kit::TableRow(*sheetRows);
            kit::Label(row, name).Align(anchor::Left).Flex();
            kit::Label(row, value, Type::Heading).Tint(Gold);
        }
    }
};

void AddViews(LocalServiceView& view) {
    const auto edge = kit::Canvas(view.Object(), "ad views", ViewOrder);
    // The inset is the room made for this very banner. If the canvas obeyed it, the banner would
    // be pushed inwards by its own height.
    edge->ignoresInset = true;
    const auto strip = kit::Box(edge, Ink).Height(BannerHeight).At(anchor::Bottom).Wide().Named("ad.banner").Hidden();
    const auto line = kit::Row(strip).Align(anchor::Center);
    kit::Badge(line, "TEST AD", Raised);
    kit::Label(line, "A banner would appear here", Type::Caption);
    view.banner = strip;

    const auto card =
        kit::Card(kit::MrecSpace(kit::Canvas(view.Object(), "ad rectangle", ViewOrder))).Named("ad.mrec").Hidden();
    // The card takes the taps that land on it, so they do not reach what lies beneath.
    card->SetBlocksTouch(true);
    const auto column = kit::Column(card).Align(anchor::Center);
    kit::Icon(column, "bullhorn", 64, Line);
    kit::Label(column, "TEST AD", Type::Heading).Tint(Muted);
    kit::Label(column, "A picture ad would appear here", Type::Caption);
    view.mrec = card;
}

void AddFullScreenAd(LocalServiceView& view) {
    const auto canvas = kit::Canvas(view.Object(), "ad", AdOrder);
    canvas->ignoresInset = true;
    const auto page = kit::Group(canvas).Hidden();
    kit::Backdrop(page);
    // A stray tap must not cost the player a reward.
    kit::TapArea(page, "ad.page").OnTap(view, [&view] {
        // The page closes the ad once no seconds are left to wait. The close button and Escape do
        // not look at the countdown, so they can end a video early.
        if (view.screens.fullScreenAd && view.screens.fullScreenAd->SecondsUntilReward() == 0) view.CloseAd();
    });

    const auto column = kit::Column(page, 18).Width(560).At(anchor::Center).Align(anchor::Center);
    kit::Icon(column, "play-circle", 120, Sky);
    kit::Label(column, "TEST AD", Type::Hero);
    view.adKind = kit::Label(column, "", Type::Heading).Tint(Muted).Named("ad.kind");
    view.adProgress = kit::Bar(column, Sky);
    view.adStatus = kit::Label(column, "").Named("ad.status");

    const auto close = kit::IconButton(page, "ad.close", "close").At(anchor::TopRight, -kit::Margin, -kit::Margin);
    close.OnTap(view, &LocalServiceView::CloseAd)->keys = {Key::Escape};
    view.fullScreenAd = page;
}

void AddDialogs(LocalServiceView& view) {
    const auto canvas = kit::Canvas(view.Object(), "service dialogs", DialogOrder);

    const auto sheet = kit::Dialog(canvas, "scores", "");
    sheet.close.OnTap(view, &LocalServiceView::CloseSheet)->keys = {Key::Escape};
    view.sheet = sheet.root.Hidden();
    view.sheetTitle = sheet.title;
    view.sheetRows = sheet.body;

    using enum LocalScreens::ConsentChoice;
    const auto consent = kit::Dialog(canvas, "consent", "YOUR PRIVACY", 700);
    kit::Paragraph(
        consent.body,
        "Kneedown is paid for by ads, and would like to note how it is played so that it can be made better. "
        "May it keep these usage statistics? You can race either way.");
    // Closing the dialog counts as an answer too, so whoever asked is told of it and is not left
    // waiting.
    consent.close.OnTap(view, &LocalServiceView::AnswerConsent, Dismissed);
    kit::Button(consent.buttons, "consent.decline", "DECLINE", kit::Style::Secondary)
        .OnTap(view, &LocalServiceView::AnswerConsent, Declined);
    kit::Button(consent.buttons, "consent.accept", "ACCEPT").OnTap(view, &LocalServiceView::AnswerConsent, Accepted);
    view.consent = consent.root.Hidden();
}

}  // namespace

void AddLocalServiceScreens(SceneObject& root) {
    // The late frame uses these references without checking them, so all three builders have to
    // run before the view's first frame.
    auto& view = root.Add<LocalServiceView>();
    AddViews(view);
    AddFullScreenAd(view);
    AddDialogs(view);
}

}  // namespace kd
