/*
 * Shows one podium model drawn at random, then runs a coroutine that places up to three figures on
 * it in ranking order, a frame apart. A second after the last figure the crowd is told whether the
 * player won.
 */
#include "race/PodiumHandler.h"

#include "bike/BikerVictoryMaterialHandler.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"

namespace kd {
namespace {

// What the crowd is told.
constexpr int PlayerWon = 4;
constexpr int PlayerBeaten = 5;

}  // namespace

void Podium::SetPosition(SceneObject& biker) {
    // Each call uses up one place; at() throws when none is left.
    const SceneObject& place = *bikerPosition.at(currentBiker++);
    biker.SetParent(&Object());
    biker.SetPose(place.Position(), place.Rotation());
}

void PodiumHandler::OnStart() {
    // Used as an index, so it relies on Range leaving out its upper bound.
    currentPodium = Chance().Range(0, int(podiumModel.size()));
    for (int i = 0; const auto& model : podiumModel) model->SetActive(i++ == currentPodium);
    Run(Ceremony());
}

Routine PodiumHandler::Ceremony() {
    const int places = std::min(3, int(RaceManager::instance->motorBikes.size()));
    for (int i = 0; i < places; ++i) {
        const Ref<BikerVictoryMaterialHandler> figure = Instantiate(bikerVictory).Get<BikerVictoryMaterialHandler>();
        bikerVictoryScript.push_back(figure);
        co_await EndOfFrame();

        podiumModel.at(currentPodium)->Get<Podium>().SetPosition(figure->Object());
        const SceneObject& bike = *RankManager::instance->allPlayers.at(i).MyTransform;
        // Without a material handler on the bike, the figure keeps its own texture.
        if (const auto* rider = bike.FindInChildren<BikerMaterialHandler>(true)) figure->SetTexture(rider->bikeTexture);
        figure->PlayAnimation(i);
    }
    co_await Seconds(1);
    AmbientIntegerChanged.InvokeEvent(RankManager::instance->mainPlayerRank == 1 ? PlayerWon : PlayerBeaten);
}

}  // namespace kd
