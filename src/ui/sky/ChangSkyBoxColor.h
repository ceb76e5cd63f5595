#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

/// Tints the galaxy's sky and sets its exposure by the kind of its central star and whether the galaxy lies inside
/// the player's radar. The lists and colours come with the star's template; a colour index outside its list is taken
/// as a random one of it.
class ChangSkyBoxColor : public Component {
public:
    static void Describe(Type<ChangSkyBoxColor>& type);

    /// `skyCamera` holds the sky's camera. `isPvP` takes the PvP lists; `isInstance` marks an instance galaxy.
    void changeColor(const Ref<Node>& skyCamera, int colorIndex, bool isPvP, bool isInstance = false);
    void changeBlackHoleColor(const Ref<Node>& skyCamera);
    void changePulsarColor(const Ref<Node>& skyCamera);
    void ChangeColorOutRadar(const Ref<Node>& skyCamera);

private:
    void ChangeMaterial(const Ref<Node>& skyCamera, Color tint, float exposure) const;
    int Pick(int index, int count);

    List<Color> colorList;
    List<float> ExposureList;
    List<Color> PVPcolorList;
    List<float> PVPExposureList;
    List<Color> ServerBoomColorList;
    Color BlackHoleColor{1, 1, 1, 1};
    float BlackHoleExposure = 1;
    Color PulsarColor{1, 1, 1, 1};
    float PulsarExposure = 1;
    Color OutRadarColor{1, 1, 1, 1};
    Color HighServerOutRadarColor{1, 1, 1, 1};
};

} // namespace zen
