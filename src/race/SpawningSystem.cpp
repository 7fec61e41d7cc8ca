/*
 * Builds the starting field once the grid has published its slots. AssignReference stores them and
 * runs Spawn, which creates the player and the camera first, then the opponents one by one, and
 * reports the size of the field at the end. The steps are spread over frames, so the field is
 * complete only when onAllBikesCounterChanged is raised. SpawnBikesInScene uses the same helpers
 * without waiting, and needs SpawnReferences to be filled beforehand.
 */
#include "race/SpawningSystem.h"

#include "bike/BikeControl.h"
#include "foundation/data/Data.h"
#include "platform/physics/RigidBody.h"
#include "presentation/camera/BikeCamera.h"
#include "race/IBikeName.h"
#include "race/RaceManager.h"

namespace kd {
namespace {

constexpr float SpawnInterval = 0.1f;  // seconds

void NameBike(SceneObject& bike, const std::string& name) {
    bike.name = name;
    bike.Get<IBikeName>().SetPlayerName(name);
}

}  // namespace

void SpawningSystem::OnEnable() {
    Listen(SpawnPositionReference::SpawnPositionRef, &SpawningSystem::AssignReference);
}

void SpawningSystem::AssignReference(const SpawnPointReference& positions) {
    Log::Info("SpawnPointReference AssignReference");
    SpawnReferences = positions;
    Run(Spawn());
}

Routine SpawningSystem::Spawn() {
    const int opponents = gameplayData.NumberOfOpponents;
    const auto& names = playerNames.playerNames;
    // Opponent i takes name i + 1, so 7 opponents need 8 names; an empty second name also calls
    // for a new set.
    if (int(names.size()) < opponents + 1 || (names.size() > 1 && names[1].empty())) playerNames.GenerateNames();
    co_await Seconds(SpawnInterval);

    const Ref<SceneObject> holder = NewObject("CameraHolder");
    const Ref<SceneObject> player = CreatePlayer(Vec3(0), holder.Get());
    co_await EndOfFrame();
    // Detached before the holder is destroyed, since the camera must outlast it.
    _bikeCamera->Object().SetParent(nullptr);
    holder->Destroy();
    PlayerBikeSpawned.Raise(*player);

    for (int i = 0; i < opponents; ++i) {
        co_await RealSeconds(SpawnInterval);
        // Waits for this bike to be announced before the next one is begun.
        co_await SpawnOpponent(i);
    }

    // The count that the knockout rounds work down: 8 for 7 opponents.
    RaceManager::instance->playerCounter = opponents + 1;
    onAllBikesCounterChanged.InvokeEvent(opponents + 1);
    onCameraReference.InvokeEvent(_bikeCamera->Object());
}

Routine SpawningSystem::SpawnOpponent(int index) {
    const Ref<SceneObject> bike = CreateOpponent(index, Vec3(0));
    Log::Info("Spawned AI BIke: {}", bike->name);
    co_await EndOfFrame();

    const Pose slot = SlotPose(index, Vec3(0));
    // The body stays kinematic while the bike is moved and named, and is released just before the
    // announcement.
    bike->Get<RigidBody>().SetKinematic(true);
    // CreateOpponent returns a placed bike where it stood, so the pose is set here for both kinds.
    bike->SetPose(slot.position, slot.rotation);
    Log::Info("playerNames.playerNames::: : {}", index + 1);
    NameBike(*bike, playerNames.playerNames.at(index + 1));
    Log::Info("Spawn position : {}", SpawnReferences.PlayerPositions[index]->name);
    co_await EndOfFrame();

    bike->SetActive(true);
    bike->Get<RigidBody>().SetKinematic(false);
    AIBikeSpawned.Raise(*bike);
}

SceneObject& SpawningSystem::CreatePlayer(Vec3 offset, SceneObject* cameraHolder) {
    // The garage sets these too, but a bike that was won in the last race has not been through it.
    const Bikes& stats = Data::CurrentBike();
    Shared<BikeInputVariables>().SetInputVariables(stats.rpm, stats.steerHandling, stats.topSpeed, stats.stiffness);

    const BikeSource& source = bikersToSpwn.PlayerPrefabs.at(Data::CurBikeIndex);
    // Used only for a bike built from its template; a placed one keeps its own pose.
    const Pose slot = SlotPose(gameplayData.NumberOfOpponents, offset);
    SceneObject& bike =
        bikersToSpwn.PlayerInHierachy ? *source.placed : Instantiate(source.recipe, slot.position, slot.rotation);

    auto& control = bike.Get<BikeControl>();
    _bikeCamera = Instantiate(BikeCamera, Vec3(0), NoRotation, cameraHolder).Get<kd::BikeCamera>();
    _bikeCamera->AssignBikeTarget(bike, *control.bikeSetting.bikerMan);
    control.AssignBikeCamera(*_bikeCamera);
    control.SelectControl(gameplayData.ControlSetting->ControlMode);
    NameBike(bike, gameplayData.PlayerName);
    gameplayData.currentPlayerBike = control;
    return bike;
}

SceneObject& SpawningSystem::CreateOpponent(int index, Vec3 offset) {
    if (bikersToSpwn.OpponentsInHierachy) return *bikersToSpwn.OpponentsPrefab.at(index).placed;

    // Each draw is made from the whole list, so two opponents may share a template.
    const BikeSource& source = Chance().Pick(bikersToSpwn.OpponentsPrefab);
    const Pose slot = SlotPose(index, offset);
    SceneObject& bike = Instantiate(source.recipe, slot.position, slot.rotation);
    constexpr std::size_t SuffixLength = 5;
    // A ten-character name keeps its first five and gains the underscore. One shorter than five
    // stays whole, because the unsigned subtraction wraps to a huge length. NameBike replaces the
    // result later.
    bike.name = source.name.substr(0, source.name.size() - SuffixLength) + "_";
    return bike;
}

Pose SpawningSystem::SlotPose(int index, Vec3 offset) const {
    const SceneObject& slot = *SpawnReferences.PlayerPositions.at(index);
    return {slot.Position() + offset, slot.Rotation()};
}

void SpawningSystem::SpawnBikesInScene() {
    const Vec3 belowSlot(0, -1.3f, 0);
    playerNames.GenerateNames();
    CreatePlayer(belowSlot, nullptr);
    for (int i = 0; i < gameplayData.NumberOfOpponents; ++i) {
        SceneObject& bike = CreateOpponent(i, belowSlot);
        const Pose slot = SlotPose(i, belowSlot);
        // Needed for placed bikes, which CreateOpponent does not move.
        bike.SetPose(slot.position, slot.rotation);
        NameBike(bike, playerNames.playerNames.at(i + 1));
        bike.SetActive(true);
    }
}

}  // namespace kd
