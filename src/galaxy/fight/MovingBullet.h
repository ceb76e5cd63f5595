#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/render/Line.h"
#include "engine/scene/Task.h"
#include "galaxy/fight/BaseBullet.h"

namespace zen {

class Animator;
class ICanbeHit;
class SoundClip;
class Template;

/// A shot that flies a straight tween from the muzzle to where the target will be, with a flash at the muzzle for the
/// first shot of a volley and a hit effect where it lands. Its graphic and effects are made on first use and reused.
class MovingBullet : public BaseBullet {
public:
    static void Describe(Type<MovingBullet>& type);

    /// The shortest and longest flights, in seconds.
    static constexpr float kShortestFlight = 0.1f;
    static constexpr float kLongestFlight = 30;

    void fire(const Ref<Node>& start, const Ref<Node>& end, int shot) override;
    virtual void move();
    virtual void realMove();
    /// Where to aim so as to meet the target after `seconds`; 0 or less takes the time a straight flight needs.
    virtual Vec3 getRealTargetPos(float seconds);
    /// The muzzle point, scattered a little.
    virtual Vec3 getRealTargetPos(const Vec3& position);
    virtual void onMoveComplete();
    virtual void showHitEffect();
    virtual Vec3 getHitPosition();
    /// The hit interface on the node or one of its parents.
    static ICanbeHit* HitOf(const Ref<Node>& node);
    const Ref<Node>& Graphic() const { return graphic; }

    Ptr<SoundClip> fireSound;
    Ptr<SoundClip> hitSound;
    Ptr<Template> fireEffectPrefab;
    Ptr<Template> hitEffectPrefab;
    Ptr<Template> graphicPrefab;
    float speed = 500;
    float recycleDelay = 2;
    Ease moveEase = Ease::Linear;
    float fireDelay = 0;
    float FireOffset = 2;
    bool IsRotateBullet = false;

protected:
    void OnDisable() override;
    float FlightTime(float distance) const;
    void showFireEffect();
    static void playEffect(const Ref<Node>& effect);
    static void PlayAtRandomPitch(const Ptr<SoundClip>& sound);
    void useTrail(bool on);
    void enableTrail() { useTrail(true); }
    void enableTrailDelay();
    Task useTrailTime();

    Ref<Node> graphic;
    Ref<Node> fireEffect;
    Ref<Node> hitEffect;
    Tween _moveTween;
    List<float> trailTimeList;
    TaskHandle _utCor;
};

/// A shot that chases a moving ship, speeding up as it goes, or arcs towards a target that stands still.
class MovingCurveBullet : public MovingBullet {
public:
    static void Describe(Type<MovingCurveBullet>& type);

    void move() override;
    void realMove() override;
    void recycleSelf() override;
    virtual void makePath(const Vec3& direction, float distance);
    const List<Vec3>& path() const { return posArr; }

    float rightOffset = 0.3f;
    float forwardOffset = 0.3f;

private:
    static constexpr float kChaseSeconds = 8;
    Task chase();

    Vec3 _lastTargetPos{};
    List<Vec3> posArr;
    float curveDis = 0;
    TaskHandle _moveCor;
};

/// A beam drawn from the muzzle to the target for `laserTime`; the target learns of the hit at 0.7 of that time.
class LaserBullet : public MovingBullet {
public:
    static void Describe(Type<LaserBullet>& type);

    void move() override;
    void realMove() override;
    void onMoveComplete() override;
    Vec3 getHitPosition() override;
    void onHit();
    bool isEnd() const { return _isEnd; }

    float laserTime = 1;

private:
    void OnUpdate() override;
    void Draw(const Vec3& from, const Vec3& to);

    bool _isHitTarget = false;
    bool _isEnd = true;
    /// The beam's lines, found once for its graphic, which nothing adds to.
    List<Ref<Line>> _lines;
    Ref<Node> _linesOf;
};

/// A drone that steers towards its target, turning faster the longer it takes. The first drone of a volley stays
/// over the target once it arrives; the others go back to the pool.
class UAVBullet : public MovingBullet {
public:
    static void Describe(Type<UAVBullet>& type);

    void fire(const Ref<Node>& start, const Ref<Node>& end, int shot) override;
    void realMove() override;
    void showHitEffect() override;
    void recycleSelf() override;
    /// How far the shared roll of the drones' hit effects has come.
    static int RollIndex() { return rotationIndex; }

    float m_RotSpeed = 60;
    float distance = 1;
    Ref<Animator> HitEffcet;
    Ref<Node> HitEffcetRoot;
    List<float> rotation_z{0, 90, 180, 270};

private:
    Task steer();

    Vec3 lastPostion{};
    bool IsCruise = false;
    Vec3 target{};
    float m_speed = 0;
    float TempRotSpeed = 60;
    TaskHandle _steer;
    static inline int rotationIndex = 0;
};

/// A slow missile whose own node flies to an object that stands still.
class MissileBullet : public BaseBullet {
public:
    static void Describe(Type<MissileBullet>& type);

    void fire(const Ref<Node>& start, const Ref<Node>& end, int shot) override;
    virtual Vec3 getRealTargetPos(float seconds);

    float speed = 2;

private:
    void OnDisable() override { _moveTween.Kill(); }
    void Arrive();
    void ComeBack();

    Tween _moveTween;
};

} // namespace zen
