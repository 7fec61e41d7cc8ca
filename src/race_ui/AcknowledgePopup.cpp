/*
 * Turns each announcement event into a short flash on screen. The handler restarts the popup's
 * animation, chooses between plain text and a picture, and maps the kind of announcement to a
 * sprite, a colour and a sound. Show() then applies those choices and enables the canvas, so the
 * handler must set the visibility of the parts itself.
 */
#include "race_ui/AcknowledgePopup.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "race/AcknowledgeData.h"

namespace kd {
namespace {

constexpr Color KnockoutYellow = Color::Hex(0xffeb04);

}  // namespace

void AcknowledgePopup::OnEnable() {
    Listen(onAcknowledgeChanged.AcknowledgeEvent, &AcknowledgePopup::HandleGameStateChanged);
}

void AcknowledgePopup::HandleGameStateChanged(const AcknowledgeData& announcement) {
    using enum AcknowledgeType;
    const AcknowledgeType kind = announcement.acknowlegeType;
    const bool isOpponentOut = kind == ELEMINATION && !announcement.IsPlayer;
    // The previous animation ended by hiding this object, so it has to be active again before the
    // animator can play.
    popUp->SetActive(true);
    popUp->Get<Animator>().Play(Animation);
    acknowledgeText->SetEnabled(kind == GENERAL);
    acknowledgeImage->SetEnabled(kind != GENERAL);
    playerRanks.SetEnabled(isOpponentOut);
    // Ranks count from 1 but the display takes one less: an opponent out at rank 4 is passed as 3.
    if (isOpponentOut) playerRanks.ShowPlayerRank(announcement.RankNumber - 1);
    if (kind == GENERAL) acknowledgeText->text = announcement.SimpleText;

    const Sound_Events& sounds = Shared<Sound_Events>();
    switch (kind) {
        // The empty sprite goes to an image that was disabled above, so neither it nor the white
        // tint is seen.
        case GENERAL: return Show({}, colors::White, sounds.UIPopUpSound);
        case FINAL_LAP: return Show(finalLap, colors::Red, sounds.UIPopUpSound);
        case YOU_WIN: return Show(youWin, colors::Green, {});
        case WRONG_WAY: return Show(wrongWay, colors::Red, sounds.WrongWaySound);
        case ELEMINATION:
            return Show(isOpponentOut ? opponentElemination : playerElimination, KnockoutYellow,
                        sounds.KnockedOutSound);
    }
}

void AcknowledgePopup::Show(const Sprite& sprite, Color color, const std::string& sound) {
    acknowledgeImage->sprite = sprite;
    acknowledgeImage->color = color;
    if (GameplayAudioManager::Instance && !sound.empty()) {
        GameplayAudioManager::Instance->PlayOneShotAudio(sound, Object().Position());
    }
    Object().Get<Canvas>().SetEnabled(true);
}

}  // namespace kd
