/*
 * Chooses a tint and an exposure for the galaxy's sky and writes them to the material of the given
 * camera. The public methods pick the values by star, list and server type, then pass them to
 * ChangeMaterial. That last step can still overrule them, by the active scene and by which
 * material the camera carries. An empty list or a camera without a sky ends the work with nothing
 * changed.
 */
#include "ui/sky/ChangSkyBoxColor.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "startup/Configuration.h"
#include "startup/LevelNameEnum.h"
#include "ui/sky/SkyMaterials.h"

namespace zen {
namespace {

constexpr int kSecondServerType = 2;
constexpr Color kMiniGalaxyTint{174 / 255.f, 252 / 255.f, 1, 1};
constexpr float kMiniGalaxyExposure = 0.32f;
constexpr float kBlackHoleExposure = 3.04f;
constexpr float kBlackHoleExposureOutRadar = 0.5f;

bool OnSecondServerType() { return Configuration::ServerType() == kSecondServerType; }

} // namespace

void ChangSkyBoxColor::Describe(Type<ChangSkyBoxColor>& type) {
    type.Field("colorList", &ChangSkyBoxColor::colorList)
        .Field("ExposureList", &ChangSkyBoxColor::ExposureList)
        .Field("PVPcolorList", &ChangSkyBoxColor::PVPcolorList)
        .Field("PVPExposureList", &ChangSkyBoxColor::PVPExposureList)
        .Field("ServerBoomColorList", &ChangSkyBoxColor::ServerBoomColorList)
        .Field("BlackHoleColor", &ChangSkyBoxColor::BlackHoleColor)
        .Field("BlackHoleExposure", &ChangSkyBoxColor::BlackHoleExposure)
        .Field("PulsarColor", &ChangSkyBoxColor::PulsarColor)
        .Field("PulsarExposure", &ChangSkyBoxColor::PulsarExposure)
        .Field("OutRadarColor", &ChangSkyBoxColor::OutRadarColor)
        .Field("HighServerOutRadarColor", &ChangSkyBoxColor::HighServerOutRadarColor);
}

// Gives -1 for an empty list, so callers must test the result before indexing. With 5 entries, 4
// stays 4, while 5 or -1 gives a random entry.
int ChangSkyBoxColor::Pick(int index, int count) {
    if (count <= 0) return -1;
    return index >= 0 && index < count ? index : Random::Range(0, count);
}

void ChangSkyBoxColor::changeColor(const Ref<Node>& skyCamera, int colorIndex, bool isPvP, bool isInstance) {
    if (!skyCamera) return;
    if (isPvP) {
        const int i = Pick(colorIndex, PVPcolorList.Count());
        if (i < 0) return;
        // The exposure list may be shorter than the colours; a missing entry counts as 1.
        return ChangeMaterial(skyCamera, PVPcolorList[i], PVPExposureList.GetOr(i, 1));
    }
    const int i = Pick(colorIndex, colorList.Count());
    if (i < 0) return;
    if (isInstance || OnSecondServerType()) {
        // The index was fitted to colorList, so it is fitted again to this list, which may be
        // shorter: 6 against 4 colours becomes a random one of the 4. If this list is empty the
        // sky stays as it is.
        const int boom = Pick(i, ServerBoomColorList.Count());
        if (boom >= 0) ChangeMaterial(skyCamera, ServerBoomColorList[boom], 1);
        return;
    }
    ChangeMaterial(skyCamera, colorList[i], ExposureList.GetOr(i, 1));
}

void ChangSkyBoxColor::changeBlackHoleColor(const Ref<Node>& skyCamera) {
    // The first colour serves here, with no random choice. Unlike in changeColor, an empty list
    // falls through to the black hole's own colour.
    if (OnSecondServerType() && !ServerBoomColorList.Empty())
        return ChangeMaterial(skyCamera, ServerBoomColorList[0], 1);
    ChangeMaterial(skyCamera, BlackHoleColor, BlackHoleExposure);
}

void ChangSkyBoxColor::changePulsarColor(const Ref<Node>& skyCamera) {
    // The same order as for the black hole: the server's first colour if there is one, else the
    // pulsar's own.
    if (OnSecondServerType() && !ServerBoomColorList.Empty())
        return ChangeMaterial(skyCamera, ServerBoomColorList[0], 1);
    ChangeMaterial(skyCamera, PulsarColor, PulsarExposure);
}

void ChangSkyBoxColor::ChangeColorOutRadar(const Ref<Node>& skyCamera) {
    ChangeMaterial(skyCamera, OnSecondServerType() ? HighServerOutRadarColor : OutRadarColor, PulsarExposure);
}

void ChangSkyBoxColor::ChangeMaterial(const Ref<Node>& skyCamera, Color tint, float exposure) const {
    if (!skyCamera) return;
    const Ref<Camera> camera = skyCamera->GetComponent<Camera>();
    if (!camera || !camera->Sky()) return;
    const bool mini = LevelNameEnum::GetActiveSceneIs(LevelNameEnum::_GalaxySceneMini);
    const bool outRadar = exposure == PulsarExposure;
    // The mini galaxy has one look for its sky, whatever star the caller chose for.
    if (mini) {
        tint = kMiniGalaxyTint;
        exposure = kMiniGalaxyExposure;
    }
    const Ptr<Material>& sky = camera->Sky();
    // The material is known by its name, which SkyMaterial::Load also gives to its copies. The
    // black hole's keeps its own tint and takes a fixed exposure from the other branch instead of
    // the caller's.
    if (sky->Name() != SkyMaterial::kBlackHole.name) {
        sky->SetColor(kSkyTint, tint);
        sky->SetFloat(kSkyExposure, exposure);
    } else {
        sky->SetFloat(kSkyExposure, outRadar ? kBlackHoleExposureOutRadar : mini ? 1 : kBlackHoleExposure);
    }
}

} // namespace zen
