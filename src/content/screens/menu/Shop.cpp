/*
 * Builds the shop page and the fuel pop-ups of the menu and of the race. Offer draws the card that
 * the deals have in common, and the builders on top of it add buttons and connect rewarded videos
 * to what they pay out. AddFuelOffers serves the shop and both pop-ups, with handlers passed in by
 * each caller. In the shop, each tab gets a box on a common shelf, which is filled with fuel
 * deals, cash offers or advice on how to earn a currency.
 */
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "menus/MainMenuScreen.h"
#include "menus/shop/PopupScreen.h"
#include "menus/shop/ShopScreen.h"
#include "menus/shop/TopBarScreen.h"
#include "race_ui/GameplayUIManager.h"
#include "services/WatchRewardedVideo.h"

namespace kd {
namespace {

using namespace kit;

// Both the figure on the button and the amount passed to the purchase handler come from here, so
// the price shown is the price passed on.
constexpr int FuelPrice = 500;
constexpr int FuelForVideo = 2;
constexpr const char* FuelPopUpTitle = "OUT OF FUEL";
constexpr float FuelPopUpWidth = 700;

struct CashOffer {
    NonConsumeableAds kind;
    int coins, videos;
};
// The number of videos is also the number of coins drawn in the heap. The coin amount ends the
// widget names, as in shop.cash750, so two offers must not have the same amount.
constexpr std::array<CashOffer, 4> CashOffers{{{NonConsumeableAds::Cash500, 500, 1},
                                               {NonConsumeableAds::Cash750, 750, 2},
                                               {NonConsumeableAds::Cash1000, 1000, 3},
                                               {NonConsumeableAds::Cash1500, 1500, 4}}};

/// A card that shows a heap of a currency. Its children go under the heap.
Widget<LineLayout> Offer(SceneObject& row, Currency currency, int heap, std::string title, Vec2 size) {
    const auto column = Column(Card(row).Size(size.x, size.y), 10).Padding(Edges::All(20));
    const auto picture = Group(column).Flex();
    // The tighter limit wins: a card of 226 by 400 gives min(120, 90.4) = 90.4, and one of 360 by
    // 460 gives min(138, 144) = 138.
    const float icon = std::min(size.y * 0.3f, size.x * 0.4f);
    const auto glow = Box(picture, colors::White, {.radius = 1000, .blur = icon}).Size(icon * 1.7f, icon * 1.7f);
    for (int i = 0; i < heap; ++i) {
        // Centres the heap on 0: four items get -1.5, -0.5, 0.5 and 1.5. With an icon of 90.4 they
        // stand at about -60, -20, 20 and 60, and alternate in height, so the heap zigzags. A
        // single item stays in the middle at full size.
        const float place = float(i) - float(heap - 1) / 2;
        const auto item = CurrencyIcon(picture, currency, heap == 1 ? icon : icon * 0.62f);
        item.At(anchor::Center, place * icon * 0.44f, heap == 1 ? 0 : icon * (i % 2 == 0 ? -0.22f : 0.22f));
        // The glow borrows the icon's colour, so the heap needs at least one item. With 0 it would
        // stay white.
        glow->color = item->color.WithAlpha(0.2f);
    }
    Label(column, std::move(title), Type::Title);
    return column;
}

/// The two deals. `buy` takes the price, and `reward` the fuel.
template <class Screen, class Buy, class Reward>
void AddFuelOffers(SceneObject& row, const std::string& id, Screen& screen, Vec2 size, Buy buy, Reward reward) {
    const auto forCoins = Offer(row, Currency::Fuel, 3, fmt::format("+{} FUEL", FuelOffers::FuelForCoins), size);
    Label(forCoins, "With 5 or fewer left", Type::Caption);
    PriceButton(forCoins, id + ".buy", FormatGrouped(FuelPrice)).OnTap(screen, buy, FuelPrice);

    const auto forVideo = Offer(row, Currency::Fuel, 1, fmt::format("+{} FUEL", FuelForVideo), size);
    Label(forVideo, "For a short video", Type::Caption);
    // The tap goes to the screen here, whereas a cash offer sends it straight to the video
    // component. The screen is given that component through adBtn below.
    const auto button = VideoButton(forVideo, id + ".video", "FREE").OnTap(screen, &FuelOffers::FuelViaRewardedAd);
    // The button's type depends on Screen, so the language requires the word template before Add.
    auto& video = button.Object().template Add<WatchRewardedVideo>();
    video.isResetCounter = true;
    // The screen and the amount are bound in advance, so the event calls reward on this screen
    // with 2. The screen has to outlive the subscription.
    video.OnReward.Subscribe(screen, std::bind_front(reward, &screen, FuelForVideo));
    screen.adBtn = video;
}

/// On a canvas of their own, since the race's pop-up closes on a refused purchase too.
void AddFuelNotices(SceneObject& parent, FuelOffers& screen) {
    const auto canvas = kit::Canvas(parent, "FuelNotices", order::PopUp + 1);
    screen.enoughFuelIndication = Notice(canvas, "You have enough fuel");
    screen.notEnoughCoinsIndication = Notice(canvas, "Not enough coins");
}

// Holds what the menu's and the race's pop-ups have in common. The close button gets its Escape
// key here, but its tap is wired by the callers, because each scene closes the pop-up in its own
// way.
template <class Buy, class Reward>
void FillFuelPopUp(const DialogParts& dialog, PopupScreen& screen, Buy buy, Reward reward) {
    Paragraph(dialog.body, "The tank refills by itself, or you can top it up now.");
    // Two cards of 300 and the gap of 20 take 620 of the dialog's 700, so wider cards would need a
    // wider dialog.
    AddFuelOffers(Row(dialog.body, 20), "fuel", screen, {300, 310}, buy, reward);
    // The notices go under the screen's parent, so that they do not vanish along with the pop-up.
    AddFuelNotices(*screen.Object().Parent(), screen);
    dialog.close->keys = {Key::Escape};
}

void AddCashOffer(SceneObject& row, const CashOffer& offer, MainMenuScreen& wallet) {
    const auto card = Offer(row, Currency::Coins, offer.videos, FormatGrouped(offer.coins), {226, 400});
    const auto counter =
        Label(card, "", Type::Tag).Tint(palette::Muted).Named(fmt::format("shop.count{}", offer.coins));
    const auto button = VideoButton(card, fmt::format("shop.cash{}", offer.coins), "WATCH").Width(186);

    auto& video = button.Object().Add<WatchRewardedVideo>();
    video.rewardedValue = offer.kind;
    video.SucessValue = offer.videos;
    video.counterText = counter;
    button.OnTap(video, &WatchRewardedVideo::WatchVideo);
    video.OnStartEvent.Subscribe(video, &WatchRewardedVideo::OnStartCashRewardCounter);
    video.UpdateVideoCounter.Subscribe(video, &WatchRewardedVideo::UpdateCashRewardedCounter);
    // The coins are copied, so the handler does not depend on the offer, but the wallet is held by
    // reference and must outlive it.
    video.OnReward.Subscribe(wallet, [&wallet, coins = offer.coins] { wallet.RewardCoins(coins); });
    video.OnReward.Subscribe(video, &WatchRewardedVideo::CashReward_Grant);
}

/// For a currency that is won and not sold.
Widget<LineLayout> HowToEarn(SceneObject& row, MainMenuUIHandler& menu, Currency currency, std::string title,
                             std::string text, std::string id) {
    const auto card = Offer(row, currency, 4, std::move(title), {660, 460});
    Paragraph(card, std::move(text)).Tint(palette::Muted);
    kit::Button(card, std::move(id), "RACE", Style::Primary, "flag-checkered")
        .OnTap(menu, &MainMenuUIHandler::OpenModeSelectionPanel);
    return card;
}

}  // namespace

void AddShopScreen(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<ShopScreen>(menu, menu.ShopPanel, GameState::SHOP);
    menu.panelsType.shopScreen = screen;
    screen.selected = AccentGround();
    const auto page = MenuPage(menu, screen, "shop", "SHOP");
    const auto tabs = Column(page).Width(250).Align(anchor::Center);
    const auto shelf = Group(page).Flex();

    // Adds a tab and an empty box for its goods, and ties both to one new heading. The order of
    // the calls is the order of the tabs and of shopHeadings.
    const auto addTab = [&](ShopScreen::Tab tab, std::string id, std::string label, std::string_view icon) {
        ShopScreen::ShopHeadings& heading = screen.shopHeadings.emplace_back();
        Tab(tabs, std::move(id), std::move(label), icon, heading)
            .Height(76)
            .OnTap(screen, &ShopScreen::BuyItemSelection, tab);
        // The four cash cards take 4 x 226 + 3 x 14 = 946 with the narrow gap, and the two fuel
        // cards 2 x 360 + 28 = 748 with the wide one.
        const auto box = Row(shelf, tab == ShopScreen::FuelTab ? 28 : 14);
        heading.ItemBox = box;
        return box;
    };
    AddFuelOffers(addTab(ShopScreen::FuelTab, "shop.fuel", "FUEL", "gas-station"), "shop", screen, {360, 460},
                  &ShopScreen::PurchaseFuelViaCash, &ShopScreen::RewardedFuel);
    const auto coins = HowToEarn(addTab(ShopScreen::CoinsTab, "shop.coins", "COINS", "star-circle"), menu,
                                 Currency::Coins, "COINS ARE WON ON THE TRACK",
                                 "Every win pays, and each cup pays more than the last.", "shop.earncoins");
    // This chip sits on a shop card, but its text is handed to the top bar's screen, which holds
    // it as coinstxt.
    menu.panelsType.topBarScreen->coinstxt = Chip(coins, Currency::Coins).Floating().At(anchor::TopRight, -20, -20);
    HowToEarn(addTab(ShopScreen::PassesTab, "shop.passes", "PASSES", "ticket"), menu, Currency::Passes,
              "PASSES OPEN THE SERIES",
              "Each first career win gives a pass. Spend them on a championship or an elimination run.",
              "shop.earnpasses");
    const auto free = addTab(ShopScreen::FreeRewardsTab, "shop.free", "REWARDS", "gift");
    // The main menu's screen acts as the wallet, so coins earned by videos are credited through
    // its RewardCoins.
    for (const CashOffer& offer : CashOffers) AddCashOffer(free, offer, *menu.panelsType.menuScreen);
    AddFuelNotices(menu.Object(), screen);
}

void AddFuelPopUp(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<PopupScreen>(menu, menu.Popup, GameState::POPUP);
    const DialogParts dialog = MenuDialog(screen, "fuel", FuelPopUpTitle, FuelPopUpWidth);
    FillFuelPopUp(dialog, screen, &PopupScreen::PurchaseFuelViaCash, &PopupScreen::FuelRewarded);
    dialog.close.OnTap(screen, &PopupScreen::Close);
}

void AddFuelPopUp(GameplayUIManager& ui) {
    auto& screen = AddScreen<PopupScreen>(ui.Object(), "FuelPopUp", GameState::POPUP, order::PopUp);
    // Both kd and kit have a Canvas, so the namespace is spelled out: this is the component on the
    // screen's object, not the function that AddFuelNotices calls.
    ui.PopupPanel = screen.Object().Get<kd::Canvas>();
    const DialogParts dialog = Dialog(screen.Object(), "fuel", FuelPopUpTitle, FuelPopUpWidth);
    FillFuelPopUp(dialog, screen, &PopupScreen::PurchaseFuelViaCashInGameplay, &PopupScreen::FuelRewardedInGameplay);
    dialog.close.OnTap(screen, &PopupScreen::CloseInGameplay);
    screen.CoinsAmountText = Chip(dialog.buttons, Currency::Coins).Width(180);
}

}  // namespace kd
