// The built-in shaders. Whatever is costly is baked once, so that they stay fast on a software rasteriser.
#include "base/Error.h"
#include "engine/render/Shader.h"

#include <limits>
#include <map>
#include <utility>

namespace zen {
namespace {

using namespace std::string_literals;

// `MakeFlat` puts a `#define FACING` line in front of this text, so the band attributes and their
// uniforms exist only in the programs that turn bands. A band thinner than a pixel is drawn wider
// and fainter: with a pixel of 0.01 units, `aWidth` 0.005 and `aSpread.w` 0, the width becomes
// 0.01 and the alpha is halved. A negative `aWidth` counts in pixels of a screen 720 high, so -3
// is 6 pixels at a height of 1440. The colour leaves weighed by its alpha, while `aStyle.z` lowers
// just the alpha that is written.
constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aStyle; // source (0 picture, 0.25 second picture, 0.5 none, 1 glyphs), grey, additive,
                                     // brightness or edge
uniform mat4 uWorldToClip;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vStyle;
#if FACING
// A band's row, turned here to face the eye: see DrawList::Facing.
layout(location = 4) in vec3 aIn;
layout(location = 5) in vec3 aOut;
layout(location = 6) in float aWidth;
layout(location = 7) in vec4 aSpread;
uniform vec4 uEye;
uniform vec4 uSight; // the way the camera looks, and w its near distance
uniform vec4 uPixelSize; // pixels a unit (at a depth of 1 in perspective), the screen's height over 720, 1 if orthographic
vec3 Unit(vec3 v) {
    float size = length(v);
    return size > 1e-6 ? v / size : vec3(0);
}
#endif
void main() {
    vec3 position = aPosition;
    float alpha = aColor.a;
#if FACING
    if (aSpread.z > 0.5) {
        // Sideways to the segments in and out as the eye sees them, and at a corner along the line between, as far out as
        // keeps the band's width, up to twice that.
        bool orthographic = uPixelSize.z > 0.5;
        vec3 toPoint = aPosition - uEye.xyz;
        vec3 sight = orthographic ? uSight.xyz : Unit(toPoint);
        vec3 before = Unit(cross(sight, aIn));
        vec3 after = Unit(cross(sight, aOut));
        vec3 between = Unit(before + after);
        vec3 side = between / max(max(dot(between, before), dot(between, after)), 0.5);
        float pixel = (orthographic ? 1.0 : max(dot(toPoint, uSight.xyz), uSight.w)) / uPixelSize.x;
        float wanted = aWidth < 0.0 ? -aWidth * pixel * uPixelSize.y : aWidth;
        float width = max(wanted, (1.0 + aSpread.w) * pixel);
        alpha *= wanted / width;
        position += side * (aSpread.x * width + aSpread.y * pixel) * 0.5;
    }
#endif
    gl_Position = uWorldToClip * vec4(position, 1);
    vUv = aUv;
    vColor = vec4(aColor.rgb * alpha, alpha * (1.0 - aStyle.z));
    vStyle = aStyle;
})";

constexpr const char* kFlatFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D uSecondPicture;
uniform sampler2D uGlyphs;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vStyle;
out vec4 oColor;
void main() {
    vec4 texel = vec4(1);
#if PICTURE
    vec4 picture = texture(_MainTex, vUv);
#if SECOND_PICTURE
    // The style is the same all over a triangle, so this reads one texture or the other, never both.
    if (vStyle.x > 0.125) picture = texture(uSecondPicture, vUv);
#endif
    picture.rgb += (picture.rgb + 0.25 * picture.a) * 2.0 * vStyle.w;
    texel = vStyle.x < 0.375 ? picture : texel;
#endif
#if GLYPHS
    float value = texture(uGlyphs, vUv).r;
    float inside = clamp((value - vStyle.w) / max(length(vec2(dFdx(value), dFdy(value))), 0.002) + 0.5, 0.0, 1.0);
    texel = vStyle.x > 0.75 ? vec4(vStyle.w > 0.0 ? inside : value) : texel;
#endif
    vec4 color = texel * vColor;
    oColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vStyle.y), color.a);
})";

// `MakeProgram` puts this before the vertex stages it is given; the flat programs are built
// without it and have attributes of their own. Locations 5 to 7 stay free here because `AtPlaces`
// declares its three vectors there. The stages write `aPosition` and `aGlow` as if they were
// attributes, which the two defines make possible.
constexpr const char* kVertexPrelude = R"(
// A vertex's position and glow come as one value, which the driver fetches once.
layout(location = 0) in vec4 aPositionAndGlow;
#define aPosition aPositionAndGlow.xyz
#define aGlow aPositionAndGlow.w
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec2 aUv;
uniform mat4 uWorldToClip;
uniform mat4 uLocalToWorld;
uniform vec4 uEye; // a place, or with w = 0 the way to a camera that is infinitely far
uniform vec4 uLightPlace[2]; // likewise
uniform vec4 uLightColor[2]; // w is one over the range
uniform vec4 uPictureTransform;
)";

// Dividing the normal by the squared lengths of the axes keeps it upright under uneven scale, as
// long as the axes are at right angles: with x stretched by 2, a normal's x comes to 2 * 1/4 =
// 0.5. The 1e-12 keeps a scale of zero from dividing by zero. The fill light's facing is settled
// here, but `vKeyShare` holds just the falloff with distance, so a `Shade()` must weigh the key by
// `vToKey` itself. At half a light's range the falloff is 1 - 0.25 = 0.75.
constexpr const char* kMeshVertex = R"(
out vec3 vLocal, vWorld, vNormal, vToEye, vToKey;
out vec4 vColor;
out vec2 vUv;
// How much of the key and the fill light's colours reach the corner, and its glow. The colours themselves are the
// same all over, so they are left to the fragments: every value handed on costs the rasteriser a plane per triangle.
out float vKeyShare, vFillShare, vGlow;
float LightAt(int i, vec3 toLight) {
    float reach = length(toLight) * uLightColor[i].w;
    return max(1.0 - reach * reach, 0.0);
}
void main() {
    vLocal = aPosition;
    vWorld = (uLocalToWorld * vec4(aPosition, 1)).xyz;
    gl_Position = uWorldToClip * vec4(vWorld, 1);
    mat3 axes = mat3(uLocalToWorld);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vNormal = normalize(axes * (aNormal / max(squares, 1e-12)) + 1e-12);
    vToEye = normalize(uEye.xyz - vWorld * uEye.w);
    vec3 toKey = uLightPlace[0].xyz - vWorld * uLightPlace[0].w;
    vec3 toFill = uLightPlace[1].xyz - vWorld * uLightPlace[1].w;
    vToKey = normalize(toKey);
    vKeyShare = LightAt(0, toKey);
    vFillShare = LightAt(1, toFill) * max(dot(vNormal, normalize(toFill)), 0.0);
    vColor = aColor;
    vGlow = aGlow;
    vUv = aUv * uPictureTransform.xy + uPictureTransform.zw;
    vUv.y = 1.0 - vUv.y;
})";

// `Shade` and `Finish` are declared here and defined by the text that `MakeSurface` appends, so
// `main` can stand before both. What this declares is also all that a custom `Shade()` finds
// ready: the values from the corners, the uniforms and the two macros, which multiply the light
// colours by the shares from the vertex stage.
constexpr const char* kMeshFragment = R"(
in vec4 vColor;
in vec3 vLocal, vWorld, vNormal, vToEye, vToKey;
in vec2 vUv;
in float vKeyShare, vFillShare, vGlow;
uniform vec4 uLightColor[2];
#define vKey (uLightColor[0].rgb * vKeyShare)
#define vFill (uLightColor[1].rgb * vFillShare)
uniform sampler2D _MainTex;
uniform vec4 _Color, _TintColor;
uniform float _Alpha, _Saturation, _brightness, uTime;
uniform float _TintFree; // 1 when Shade() applies _TintColor itself
uniform vec3 uAmbient;
uniform vec2 uCoverage; // how much the alpha counts, and how much the result hides what is behind
out vec4 oColor;
vec4 Shade();
vec4 Finish(vec4 shaded);
void main() {
    oColor = Finish(Shade());
}
)";

// What a surface's colour comes to: tinted, greyed and brightened as its material says, and weighed by its alpha as
// its blend asks. The uniforms are those of the mesh fragment's.
constexpr const char* kFinish = R"(
vec4 Finish(vec4 shaded) {
    vec4 color = shaded * mix(_TintColor, vec4(1.0), _TintFree);
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, _Saturation) * (1.0 + _brightness);
    float alpha = mix(1.0, clamp(color.a * _Alpha, 0.0, 1.0), uCoverage.x);
    return vec4(color.rgb * alpha, alpha * uCoverage.y);
})";

// The texture's colours are taken as already multiplied by alpha, and `Finish` multiplies by alpha
// again, so the division undoes the first. A texel of 0.25 with alpha 0.5 becomes 0.5 here and
// 0.25 again after `Finish`, if the alpha counts in full. The floor of 0.004 keeps empty texels
// from dividing by zero.
constexpr const char* kUnlit = R"(
vec4 Shade() {
    vec4 texel = texture(_MainTex, vUv);
    return vec4(texel.rgb / max(texel.a, 0.004), texel.a) * vColor * _Color;
})";

// The hulls' light, from a point of the surface in the world, its normal of unit length, its paint and its glow.
constexpr const char* kLitLight = R"(
uniform vec3 _RimColor, _OutlineColor;
uniform float _Specular, _Glow, _Outline;
float Reach(int i, vec3 toLight) {
    float reach = length(toLight) * uLightColor[i].w;
    return max(1.0 - reach * reach, 0.0);
}
vec4 LitColor(vec3 world, vec3 normal, vec4 corner, float glowing) {
    vec3 toEye = normalize(uEye.xyz - world * uEye.w);
    vec3 toKeyLight = uLightPlace[0].xyz - world * uLightPlace[0].w;
    vec3 toFill = uLightPlace[1].xyz - world * uLightPlace[1].w;
    vec3 toKey = normalize(toKeyLight);
    vec3 key = uLightColor[0].rgb * Reach(0, toKeyLight);
    vec3 fill = uLightColor[1].rgb * Reach(1, toFill) * max(dot(normal, normalize(toFill)), 0.0);
    vec3 paint = corner.rgb * _Color.rgb;
    float facing = dot(normal, toKey);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    edge *= edge * edge;
    float glint = max(dot(normal, normalize(toKey + toEye)), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    float sharp = glint * glint;
    sharp *= sharp;

    vec3 light = key * clamp(facing * 0.9 + 0.1, 0.0, 1.0) + fill + uAmbient * (0.85 + 0.35 * normal.y);
    vec3 color = paint * light;
    color += key * (paint * 0.7 + 0.3) * (glint * 0.22 + sharp * 0.6) * _Specular * clamp(facing * 4.0, 0.0, 1.0);
    color += _RimColor * (paint * 0.5 + 0.35) * edge * (0.8 - 0.45 * facing);
    color += _OutlineColor * _Outline * (edge * 2.0 + 0.12);
    color /= 1.0 + max(color - 0.75, 0.0) * 0.55;

    float glow = glowing * _Glow;
    vec3 shine = corner.rgb * max(glow, 1.0) + max(glow - 1.0, 0.0) * 0.22;
    return vec4(mix(color, shine, clamp(glow, 0.0, 1.0)), corner.a * _Color.a);
})";

// The ways to the eye and the lights are worked out from the place rather than handed on from the corners: the
// rasteriser sets up every value handed on for every triangle, and hulls have many more triangles than pixels.
constexpr const char* kLit = R"(
uniform vec4 uEye, uLightPlace[2];
vec4 LitColor(vec3 world, vec3 normal, vec4 corner, float glowing);
vec4 Shade() {
    return LitColor(vWorld, normalize(vNormal), vColor, vGlow);
})";

// Lit at the corners, for copies whose triangles are a few pixels wide: each corner's colour is what a pixel there
// would come to, and the pixels between only blend them. The rasteriser then hands on one value rather than three and
// works out nothing for each pixel.
constexpr const char* kLitAtCornersVertex = R"(
out vec4 vLit;
uniform vec4 _Color, _TintColor;
uniform float _Alpha, _Saturation, _brightness, _TintFree;
uniform vec3 uAmbient;
uniform vec2 uCoverage;
vec4 LitColor(vec3 world, vec3 normal, vec4 corner, float glowing);
vec4 Finish(vec4 shaded);
void main() {
    vec3 world = (uLocalToWorld * vec4(aPosition, 1)).xyz;
    gl_Position = uWorldToClip * vec4(world, 1);
    mat3 axes = mat3(uLocalToWorld);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vLit = Finish(LitColor(world, normalize(axes * (aNormal / max(squares, 1e-12)) + 1e-12), aColor, aGlow));
})";

// `Finish` has already run at the corners in the vertex stage, so the blended value is written as
// it is. Applying tint, alpha or coverage here would count them twice.
constexpr const char* kLitAtCorners = R"(
in vec4 vLit;
out vec4 oColor;
void main() {
    oColor = vLit;
})";

// `abs` makes a face seen from behind glow like one seen from the front, which matters because
// additive surfaces are drawn two-sided. `_Core` is the strength in the middle and `_Power` says
// how tightly the rest hugs the outline: with 0.05 and 2.5, a `facing` of 0.5 gives 0.05 + 0.95 *
// 0.177, or about 0.22.
constexpr const char* kGlow = R"(
uniform float _Core, _Power;
vec4 Shade() {
    float facing = abs(dot(normalize(vNormal), vToEye));
    float edge = max(1.0 - facing, 0.0);
    // The rim is brightest at the outline, where it would end in a hard step: it fades out over the last pixel.
    float inside = clamp(facing / max(fwidth(facing), 0.001), 0.0, 1.0);
    vec4 color = vColor * _Color;
    return vec4(color.rgb + edge * edge * edge * 0.25, color.a * mix(_Core, 1.0, pow(edge, _Power)) * inside);
})";

// No matrix is applied: a square with its corners at plus and minus 0.5 fills the whole target,
// whatever the camera is.
constexpr const char* kBakeVertex = R"(
out vec2 vPlace;
void main() {
    vPlace = aPosition.xy * 2.0;
    gl_Position = vec4(vPlace, 0, 1);
})";

// `Noise` numbers the corners of a cell by the same 1, 57 and 113 as the cell itself, so
// neighbouring cells agree on the corners they share; changing one set without the other tears the
// pattern. `Clouds` divides by the sum of the weights, so more octaves add detail but do not
// brighten. `OnGlobe` gives the same point for `vPlace.x` -1 and 1, which is why noise taken there
// meets without a seam.
constexpr const char* kBakePrelude = R"(
in vec2 vPlace; // from -1 to 1 across the texture
uniform float Seed, Scale;
uniform vec3 ColorA, ColorB, ColorC, ColorD;
out vec4 oColor;
vec4 Scramble(vec4 x) {
    x = fract(x * 0.1031);
    x *= x + 33.33;
    return fract(x * (x + x));
}
float Noise(vec3 p) {
    vec3 cell = floor(p);
    vec3 f = p - cell;
    f = f * f * (3.0 - 2.0 * f);
    vec4 corners = dot(cell, vec3(1, 57, 113)) + vec4(0, 1, 57, 58);
    vec4 z = mix(Scramble(corners), Scramble(corners + 113.0), f.z);
    vec2 y = mix(z.xy, z.zw, f.y);
    return mix(y.x, y.y, f.x);
}
// About 0.5, give or take 0.3.
float Clouds(vec3 p, int octaves, float roughness) {
    const mat3 turn = mat3(0.0, 0.8, 0.6, -0.8, 0.36, -0.48, -0.6, -0.48, 0.64);
    float sum = 0.0, weight = 1.0, total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        p = turn * p;
        sum += Noise(p) * weight;
        total += weight;
        weight *= roughness;
        p = p * 2.07 + 1.7;
    }
    return sum / total;
}
vec3 Swirl(vec3 p) {
    return vec3(Clouds(p + 3.1, 2, 0.5), Clouds(p + 11.7, 2, 0.5), Clouds(p - 7.3, 2, 0.5)) - 0.5;
}
vec3 SeedOffset() {
    return Scramble(Seed * 7.0 + vec4(11, 23, 47, 0)).xyz * 12.0;
}
vec3 OnGlobe() {
    float around = (vPlace.x + 1.0) * 3.14159265;
    float up = -vPlace.y * 1.57079633;
    return vec3(cos(up) * cos(around), sin(up), cos(up) * sin(around));
}
)";

// The alpha channel holds, above one half, the gloss of water and, below it, the glow of lava.
constexpr const char* kPlanetBake = R"(
uniform float Sea, Bands, Cloud, Ice, Lava;
void main() {
    vec3 place = OnGlobe();
    vec3 p = place * Scale + SeedOffset();
    vec3 swirl = Swirl(p * 1.6);
    float height = Clouds(p + swirl * 0.7, 7, 0.56);
    float detail = Clouds(p * 4.0 + 5.0, 5, 0.65);

    float shore = 0.25 + Sea * 0.5;
    float land = Sea > 0.0 ? smoothstep(shore - 0.003, shore + 0.003, height) : 1.0;
    float altitude = (height - max(shore, 0.36)) * 4.5 + (detail - 0.5) * 1.6;
    vec3 ground = mix(mix(ColorB, ColorC, smoothstep(0.0, 0.7, altitude)), ColorD, smoothstep(0.65, 1.25, altitude));
    vec3 water = ColorA * (0.6 + 0.9 * smoothstep(shore - 0.12, shore + 0.02, height));
    vec3 color = mix(water, ground * (0.6 + 0.8 * detail), land);

    float latitude = place.y * 5.0 + swirl.x * 0.55 + (detail - 0.5) * 0.22;
    float belt = Clouds(vec3(latitude, SeedOffset().xy), 4, 0.6);
    vec3 gas = mix(mix(ColorA, ColorB, smoothstep(0.3, 0.45, belt)), mix(ColorC, ColorD, smoothstep(0.55, 0.7, belt)),
                   smoothstep(0.44, 0.56, belt));
    color = mix(color, gas * (0.85 + 0.3 * height), Bands);

    float cap = Ice > 0.0 ? smoothstep(0.0, 0.05, abs(place.y) + (height + detail - 1.0) * 0.4 - 1.0 + Ice) : 0.0;
    color = mix(color, vec3(0.88, 0.94, 1.0) * (0.8 + 0.3 * detail), cap);
    float crack = Lava * smoothstep(0.02, 0.0, abs(height - 0.5) - (detail - 0.5) * 0.08);
    color = mix(color, ColorA, crack);
    float vapour = Clouds(p * vec3(1.3, 2.6, 1.3) + swirl * 1.3 + 9.0, 7, 0.68);
    float cover = Cloud > 0.0 ? smoothstep(0.0, 0.2, vapour - 0.66 + Cloud * 0.3) * 0.92 : 0.0;
    float gloss = (1.0 - land) * (1.0 - cap) * (1.0 - Bands) * (1.0 - Lava);
    float heat = max(crack, (1.0 - land) * Lava);
    oColor = vec4(mix(color, vec3(1), cover), 0.5 + 0.5 * (gloss - heat) * (1.0 - cover));
})";

// The alpha that the bake wrote is read around one half. Open water has 1, so its glint counts by
// 0.5; full lava has 0, so its colour is added 0.5 * 2.2 = 1.1 times even on the night side. The
// glint is multiplied by `day` too, which is 0 wherever the surface turns away from the key light.
constexpr const char* kPlanet = R"(
uniform vec3 _Atmosphere;
vec4 Shade() {
    vec4 ground = texture(_MainTex, vUv);
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, vToKey);
    float day = sqrt(max(facing, 0.0)) * smoothstep(-0.05, 0.5, facing);
    float edge = 1.0 - clamp(dot(normal, vToEye), 0.0, 1.0);
    float glint = pow(max(dot(normal, normalize(vToKey + vToEye)), 0.0), 50.0);
    vec3 color = ground.rgb * _Color.rgb * (vKey * day * 0.92 + vFill * 0.35 + uAmbient * 0.45);
    color += vKey * glint * day * max(ground.a - 0.5, 0.0);
    color += ground.rgb * max(0.5 - ground.a, 0.0) * 2.2;
    color += _Atmosphere * (edge * edge * edge + 0.06) * (0.14 + 0.9 * smoothstep(-0.35, 0.6, facing));
    return vec4(color, 1);
})";

// `Clouds` stays mostly within 0.3 of 0.5, so the smoothstep from 0.25 to 0.75 stretches it over
// nearly the full range. The heat is stored as grey, and `kStar` reads the red channel alone.
constexpr const char* kStarBake = R"(
void main() {
    vec3 p = OnGlobe() * Scale * 2.0 + SeedOffset();
    float heat = Clouds(p + Swirl(p * 1.5) * 1.2, 6, 0.72);
    oColor = vec4(vec3(smoothstep(0.25, 0.75, heat)), 1);
})";

// The heat drifts along the texture by 0.004 a second, once round in 250 seconds, so the texture
// has to wrap sideways. The exponential keeps the result below 1, and the added 0.1 lets even a
// missing colour whiten where the energy is high: in the middle of the disc, with no heat, the
// energy is 7.19 and a channel of 0 still reaches about 0.51.
constexpr const char* kStar = R"(
vec4 Shade() {
    float facing = clamp(dot(normalize(vNormal), vToEye), 0.0, 1.0);
    float heat = texture(_MainTex, vUv + vec2(uTime * 0.004, 0)).r;
    float edge = (1.0 - facing) * (1.0 - facing);
    float energy = (0.7 + heat * heat * 3.0) * (0.7 + facing) + facing * facing * facing * 6.0 + edge * edge * 6.0;
    return vec4(1.0 - exp(-energy * (_Color.rgb * _Color.rgb * 1.5 + 0.1)), 1);
})";

// A square that faces the eye, through the middle of a globe of diameter 1. vPlace is 1 long on the globe's outline.
constexpr const char* kHaloVertex = R"(
uniform vec3 uUp;
uniform float _Halo;
out vec2 vPlace;
flat out vec3 vToKey;
void main() {
    vec3 center = uLocalToWorld[3].xyz;
    float radius = length(uLocalToWorld[0].xyz) * 0.5;
    vec3 toEye = uEye.xyz - center * uEye.w;
    radius *= inversesqrt(max(1.0 - uEye.w * radius * radius / dot(toEye, toEye), 0.01));
    toEye = normalize(toEye);
    vec3 right = normalize(cross(toEye, uUp));
    vec3 up = cross(right, toEye);
    vPlace = aPosition.xy * 2.0 * (1.0 + _Halo);
    vToKey = normalize(uLightPlace[0].xyz - center * uLightPlace[0].w) * mat3(right, up, toEye);
    gl_Position = uWorldToClip * vec4(center + (right * vPlace.x + up * vPlace.y) * radius, 1);
})";

// `near` is 1 on the globe's outline and inside it, and falls to 0 at `1 + _Halo`: with `_Halo`
// 0.14, a place 1.07 from the middle gets 0.5. The alpha written is 0, which under premultiplied
// blending adds light and hides nothing. `kFinish` is not part of this program, so tint, grey and
// alpha are applied here.
constexpr const char* kHaloFragment = R"(
in vec2 vPlace;
flat in vec3 vToKey;
uniform vec4 _Color, _TintColor;
uniform float _Halo, _Saturation, _Alpha, uTime;
out vec4 oColor;
vec3 Halo(vec2 outward, float near);
void main() {
    float away = max(length(vPlace), 0.001);
    vec3 color = Halo(vPlace / away, clamp(1.0 - (away - 1.0) / max(_Halo, 0.001), 0.0, 1.0)) * _TintColor.rgb;
    oColor = vec4(mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _Saturation) * _Alpha, 0);
}
)";

// The vertex stage has turned `vToKey` into the square's own axes, so its xy can be compared with
// `outward` directly. The limits -0.35 and 0.6 are those of the rim in `kPlanet`; keep the two
// alike, or the rim and the halo brighten at different places around the globe.
constexpr const char* kAtmosphere = R"(
uniform vec3 _Atmosphere;
vec3 Halo(vec2 outward, float near) {
    return _Atmosphere * near * near * near * (0.1 + 0.8 * smoothstep(-0.35, 0.6, dot(outward, vToKey.xy)));
})";

constexpr const char* kCorona = R"(
vec3 Halo(vec2 outward, float near) {
    float rays = sin(outward.x * 9.0 + uTime * 0.3) * sin(outward.y * 11.0 - uTime * 0.23) +
                 0.5 * sin((outward.x + outward.y) * 17.0 + uTime * 0.4);
    float wide = near * near * near;
    float close = wide * wide * wide;
    float energy = wide * (0.42 + 0.07 * rays) + close * (0.8 + 0.15 * rays) + close * close * close * close * 3.0;
    return 1.0 - exp(-energy * (_Color.rgb * _Color.rgb * 1.5 + 0.06));
})";

// uLocalToWorld turns the face at z = 1 into the face being baked, and widens it by half a texel.
constexpr const char* kSkyBake = R"(
uniform mat4 uLocalToWorld;
uniform float Density, Dust;
void main() {
    vec3 direction = normalize(mat3(uLocalToWorld) * vec3(vPlace, 1));
    vec3 p = direction * Scale + SeedOffset();
    vec3 swirl = Swirl(p * 1.3);
    float bank = Clouds(p * 0.75 + 2.0, 2, 0.4) - 0.5 + (Density - 0.5) * 0.45;
    float gasA = Clouds(p * 1.2 + swirl * 0.85, 7, 0.58) + bank * 0.6;
    float gasB = Clouds(p * 1.5 - swirl.yzx * 0.9 + 17.0, 6, 0.58) + bank * 0.35;
    float dust = Clouds(p * 2.1 + swirl.zxy * 0.9 - 9.0, 7, 0.62);

    float a = max(gasA - 0.3, 0.0) * 2.6;
    float b = max(gasB - 0.36, 0.0) * 3.0;
    float core = a * (a * 0.6 + b * 0.4);
    vec3 light = ColorA * a * a * 0.95 + ColorB * b * b * b * 1.1 + ColorC * core * core * core * 0.5;
    float shadow = smoothstep(0.48, 0.68, dust) * Dust;
    float lining = smoothstep(0.09, 0.0, abs(dust - 0.49)) * Dust;
    light /= 1.0 + dot(light, vec3(0.45));
    light *= (1.0 - shadow * 0.92) * (1.0 + lining * 0.22);
    light = 1.0 - exp(-(light + ColorD * (1.0 - shadow * 0.4)));
    float grain = Scramble(vec4(gl_FragCoord.x * 7.31 + gl_FragCoord.y * 113.7)).x - 0.5;
    oColor = vec4(light + grain / 255.0, 1);
})";

// Just the turning part of `uLocalToWorld` is used, so the face keeps its place around the origin
// whatever the matrix's origin is. The texture is scaled about its middle: with a factor of 0.9 it
// is read from 0.05 to 0.95, which is how the border that the bake added can be left out.
constexpr const char* kSkyVertex = R"(
out vec2 vUv;
void main() {
    vUv = aPosition.xy * uPictureTransform.xy + 0.5;
    gl_Position = uWorldToClip * vec4(mat3(uLocalToWorld) * vec3(aPosition.xy * 2.0, 1), 1);
})";

// The tint and the exposure are applied here because `kFinish` is not part of this program; both
// are 1 unless a material says otherwise, through `WithCommon`.
constexpr const char* kSky = R"(
uniform sampler2D _MainTex;
uniform vec3 _Tint;
uniform float _Exposure;
in vec2 vUv;
out vec4 oColor;
void main() {
    oColor = vec4(texture(_MainTex, vUv).rgb * _Tint * _Exposure, 1);
})";

// `aGlow` holds a star's size here and `aColor.a` its brightness. A point is at least 3 pixels
// wide, so that small stars do not flicker between pixels. The kind of star follows the size
// before scaling: up to 7 a plain dot, from 16 on one with spikes, at 11.5 half of both. The
// square root lets stars dim less than the sky, so an exposure of 0.25 halves them.
constexpr const char* kStarsVertex = R"(
uniform float uPointScale, _Stars, _Exposure;
uniform vec3 _Tint;
flat out vec4 vStar;
void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1);
    gl_PointSize = max(aGlow * uPointScale, 3.0);
    vStar = vec4(aColor.rgb * aColor.a * _Stars * sqrt(_Tint * max(_Exposure, 0.0)), smoothstep(7.0, 16.0, aGlow));
})";

// `p` is 0 in the middle of the point and 1 at its sides, and `fade` reaches 0 on the circle
// between them, so the point's square corners do not show. The spikes run along the two axes,
// where the smaller of `p.x` and `p.y` is near 0. With an alpha of 0 the stars add to the sky
// under premultiplied blending.
constexpr const char* kStars = R"(
flat in vec4 vStar; // w: from a plain dot to a star with a glow and spikes
out vec4 oColor;
void main() {
    vec2 p = abs(gl_PointCoord * 2.0 - 1.0);
    float square = dot(p, p);
    float fade = max(1.0 - square, 0.0);
    float spikes = 0.4 * exp(-min(p.x, p.y) * 30.0) * fade;
    float bright = exp(-square * 70.0) * 1.6 + fade * fade * (0.2 / (1.0 + square * 25.0) + spikes);
    oColor = vec4(vStar.rgb * mix(exp(-square * 6.0) * fade, bright, vStar.w), 0);
})";

constexpr std::array<float, 4> kOnes{1, 1, 1, 1};

// Takes the list by value, so the caller's own stays as it was and can be handed to the next
// program, as `MakeGlobe` does three times.
Program::Defaults WithCommon(Program::Defaults defaults) {
    for (const char* name : {"_Color", "_TintColor", "_Tint", "_Alpha", "_Saturation", "_Exposure"}) {
        // These go after the caller's entries. The star's list therefore holds `_Color` twice, its
        // own orange first and this white second, so a lookup by name has to take the first one.
        defaults.push_back({name, kOnes});
    }
    return defaults;
}

// The vertex text is copied into a new string before this returns, so a pointer into a temporary
// string will do for `vertex`.
std::unique_ptr<Program> MakeProgram(const std::string& name, const char* vertex, std::string fragment,
                                     const Program::Defaults& defaults) {
    return std::make_unique<Program>(name, kVertexPrelude + std::string(vertex), std::move(fragment),
                                     WithCommon(defaults));
}

/// A vertex stage that reads the matrix from the attributes of each place (see Renderer::DrawAtPlaces).
std::string AtPlaces(std::string_view vertex) {
    std::string atPlaces;
    // For the first axis this writes `layout(location = 5) in vec4 aPlace0;`, and locations 6 and
    // 7 follow for the other two.
    for (int axis = 0; axis < kPlaceVectors; ++axis) {
        atPlaces += "layout(location = " + std::to_string(kPlaceAttribute + axis) + ") in vec4 aPlace" +
                    std::to_string(axis) + ";\n";
    }
    // A define, so that the vertex stages need no second wording. It has to come after the
    // prelude, as `MakeProgram` arranges: before it, the prelude's own declaration of
    // `uLocalToWorld` would be rewritten and would not compile. GLSL takes a matrix by columns, so
    // the origin is gathered from the three w values: a place at (10, 20, 30) has 10 in
    // `aPlace0.w`, 20 in `aPlace1.w` and 30 in `aPlace2.w`.
    atPlaces += "#define uLocalToWorld mat4(vec4(aPlace0.xyz, 0), vec4(aPlace1.xyz, 0), vec4(aPlace2.xyz, 0), "
                "vec4(aPlace0.w, aPlace1.w, aPlace2.w, 1))\n";
    return atPlaces + std::string(vertex);
}

// Fills in `surface` and `surfaceAtPlaces` and leaves the other programs null, so whoever draws
// has to check for those before using them.
Ptr<Shader> MakeSurface(const std::string& name, Blend blend, std::string_view shade,
                        const Program::Defaults& defaults = {}) {
    Ptr<Shader> shader = New<Shader>();
    shader->blend = blend;
    // An opaque surface hides its own back faces, so they need no drawing; one that is seen
    // through shows them.
    shader->twoSided = blend != Blend::Opaque;
    // The order counts: `shade` and `kFinish` read uniforms and values that `kMeshFragment`
    // declares, and GLSL wants a declaration before its use.
    const std::string fragment = kMeshFragment + std::string(shade) + kFinish;
    shader->surface = MakeProgram(name, kMeshVertex, fragment, defaults);
    // The string from `AtPlaces` lives until the end of this statement, which is long enough
    // because `MakeProgram` copies it.
    shader->surfaceAtPlaces = MakeProgram(name, AtPlaces(kMeshVertex).c_str(), fragment, defaults);
    return shader;
}

Ptr<Shader> MakeLit(const Program::Defaults& defaults) {
    // `kLit` has to come before `kLitLight`, which reads `uEye` and `uLightPlace` without
    // declaring them. In the fragment stage `kLit` declares them; in the vertex stage below, the
    // prelude does.
    Ptr<Shader> shader = MakeSurface("Lit", Blend::Opaque, kLit + std::string(kLitLight), defaults);
    // The same `kLitLight` and `kFinish` as in the fragment stage above, so a change to the hulls'
    // light reaches both ways of drawing and copies do not change colour when they switch.
    const std::string vertex = kLitAtCornersVertex + std::string(kLitLight) + kFinish;
    shader->atCorners = MakeProgram("Lit", vertex.c_str(), kLitAtCorners, defaults);
    shader->atCornersAtPlaces = MakeProgram("Lit", AtPlaces(vertex).c_str(), kLitAtCorners, defaults);
    return shader;
}

// `bake` has to define `main`, `shade` has to define `Shade()` and `halo` has to define `Halo()`,
// which the texts in front of them expect. The three share one list of defaults, so `_Atmosphere`
// is the same for a planet's rim and its halo.
Ptr<Shader> MakeGlobe(const std::string& name, const char* shade, const char* bake, const char* halo,
                      const Program::Defaults& defaults) {
    Ptr<Shader> shader = MakeSurface(name, Blend::Opaque, shade, defaults);
    shader->bake = MakeProgram(name, kBakeVertex, kBakePrelude + std::string(bake), defaults);
    // This shortens the stay of the bake alone; the surface and the halo are drawn frame after
    // frame and keep the usual time.
    shader->bake->KeepUnusedFor(Program::kSecondsKeptAfterABurst);
    shader->extra = MakeProgram(name, kHaloVertex, kHaloFragment + std::string(halo), defaults);
    return shader;
}

// Built without `MakeSurface`, since a sky has neither a mesh's vertex stage nor `Finish`. Its
// `surfaceAtPlaces` therefore stays null, unlike that of the other built-in shaders.
Ptr<Shader> MakeSky() {
    // One list for three programs: the names without an underscore feed the bake, and `_Stars` is
    // read by the stars alone.
    const Program::Defaults defaults = {
        {"Scale", {1.7f}},
        {"Density", {0.5f}},
        {"Dust", {0.8f}},
        {"ColorA", {0.08f, 0.27f, 0.62f}},
        {"ColorB", {0.45f, 0.12f, 0.55f}},
        {"ColorC", {0.4f, 0.85f, 1.0f}},
        {"ColorD", {0.012f, 0.02f, 0.05f}},
        {"_Stars", {1}},
    };
    Ptr<Shader> shader = New<Shader>();
    // Needed because a new `Shader` starts with `Blend::Alpha`, and here no `MakeSurface` sets it.
    shader->blend = Blend::Opaque;
    shader->surface = MakeProgram("Sky", kSkyVertex, kSky, defaults);
    shader->bake = MakeProgram("Sky", kBakeVertex, kBakePrelude + std::string(kSkyBake), defaults);
    shader->bake->KeepUnusedFor(Program::kSecondsKeptAfterABurst);
    shader->extra = MakeProgram("Sky", kStarsVertex, kStars, defaults);
    return shader;
}

// Making the whole library links nothing yet, because a `Program` is compiled when first used.
// `std::less<>` lets `BuiltIn` look up a `string_view` without making a string of it.
std::map<std::string, Ptr<Shader>, std::less<>> MakeLibrary() {
    const Program::Defaults lit = {
        {"_RimColor", {0.3f, 0.62f, 1}}, {"_OutlineColor", {0.22f, 0.84f, 1}}, {"_Specular", {1}}, {"_Glow", {1}}};
    const Program::Defaults planet = {
        {"Scale", {1.8f}},
        {"ColorA", {0.05f, 0.2f, 0.45f}},
        {"ColorB", {0.2f, 0.4f, 0.18f}},
        {"ColorC", {0.55f, 0.48f, 0.3f}},
        {"ColorD", {0.8f, 0.78f, 0.72f}},
        {"_Atmosphere", {0.25f, 0.55f, 1}},
        {"_Halo", {0.14f}},
    };
    const Program::Defaults star = {{"Scale", {2.5f}}, {"_Color", {1, 0.62f, 0.25f, 1}}, {"_Halo", {2.2f}}};
    // "Flat" and "Additive" run the same text and differ in their blend, but they have programs of
    // their own.
    return {
        {"Flat", MakeSurface("Flat", Blend::Alpha, kUnlit)},
        {"Additive", MakeSurface("Additive", Blend::Additive, kUnlit)},
        {"Lit", MakeLit(lit)},
        {"Glow", MakeSurface("Glow", Blend::Additive, kGlow, {{"_Core", {0.05f}}, {"_Power", {2.5f}}})},
        {"Planet", MakeGlobe("Planet", kPlanet, kPlanetBake, kAtmosphere, planet)},
        {"Star", MakeGlobe("Star", kStar, kStarBake, kCorona, star)},
        {"Sky", MakeSky()},
    };
}

// A `Program` can be neither copied nor moved, as it has an atomic member and a destructor of its
// own. It can be returned here because the unnamed result is built right where the caller wants
// it; putting it in a local variable first would not compile.
Program MakeFlat(bool picture, bool secondPicture, bool glyphs, bool facing) {
    // All three switches are defined, as 0 or 1, because the text tests them with `#if`.
    // `SECOND_PICTURE` is tested inside `PICTURE`, so alone it changes nothing.
    const std::string switches = "#define PICTURE "s + (picture ? "1" : "0") + "\n#define SECOND_PICTURE " +
                                 (secondPicture ? "1" : "0") + "\n#define GLYPHS " + (glyphs ? "1" : "0") + "\n";
    return Program("DrawList", "#define FACING "s + (facing ? "1" : "0") + "\n" + kFlatVertex,
                   switches + kFlatFragment);
}

} // namespace

// Whoever asks for the same name gets the same `Shader`, so a change to its `blend` or to a
// program shows wherever it is used. The library is made at the first call, and C++ lets one
// thread make it while others wait.
Ptr<Shader> Shader::BuiltIn(std::string_view name) {
    static const auto library = MakeLibrary();
    const auto found = library.find(name);
    if (found == library.end()) {
        // `Fail` throws, so the line below is reached with a valid entry.
        Fail("There is no shader \"{}\"", name);
    }
    return found->second;
}

// Nothing is kept by name: two calls with the same text give two shaders, which link programs of
// their own. Hold on to the result rather than asking again. It is two-sided, since its blend is
// not opaque, and changing `blend` later does not change that.
Ptr<Shader> Shader::Custom(std::string name, std::string_view fragment) {
    return MakeSurface(name, Blend::Alpha, fragment);
}

namespace {

/// A kind of `DrawList` batch, by what its program does: how many pictures it reads (none, the first, both), whether
/// it reads glyphs and whether it turns bands.
struct FlatKind {
    int pictures = 0;
    bool glyphs = false;
    bool facing = false;

    /// Whether this kind's program draws the other's batches as that one's own would: the style of each vertex says
    /// which texture it reads, and a vertex that is not part of a band stays where it is.
    bool Covers(const FlatKind& other) const {
        // A kind covers itself, and some pairs cover each other neither way: two pictures without
        // glyphs, and glyphs without pictures.
        return pictures >= other.pictures && glyphs >= other.glyphs && facing >= other.facing;
    }
    // How many abilities this kind has beyond the other's. It means something only if this kind
    // covers the other, since otherwise gains and losses cancel out. Two pictures, glyphs and
    // facing against one picture and glyphs give 1 + 0 + 1 = 2.
    int Extra(const FlatKind& other) const {
        return pictures - other.pictures + int(glyphs) - int(other.glyphs) + int(facing) - int(other.facing);
    }
    // Numbers the kinds from 0 to 11 without gaps: one picture with glyphs and no facing is 1 * 4
    // + 2 + 0 = 6. `MakeFlatVariant` takes the number apart again, so the two must change
    // together.
    static int Index(int pictures, bool glyphs, bool facing) { return pictures * 4 + int(glyphs) * 2 + int(facing); }
};

struct FlatVariant {
    FlatKind kind;
    Program program;
    /// Written on the device's context only, while the frame is drawn.
    bool asked = false;
    // Counts frames, not batches, and they need not follow one another: a pause shorter than
    // `kSecondsKeptUnused` leaves the count as it is.
    int framesAsked = 0;
    double lastAsked = 0;
    /// Which variant's program draws this kind's batches in the frame being drawn: read by every strip.
    int drawnWith = 0;
};

// Three counts of pictures, times glyphs or not, times facing or not. `FlatVariants` has to list
// as many entries: more do not fit the array, and a missing one cannot be filled in because
// `Program` has no default constructor.
constexpr int kFlatVariants = 12;

// The reverse of `FlatKind::Index`: 6 gives 6 / 4 = 1 picture, 3 % 2 = 1 for glyphs and 6 % 2 = 0
// for no facing.
FlatVariant MakeFlatVariant(int index) {
    const FlatKind kind{.pictures = index / 4, .glyphs = index / 2 % 2 != 0, .facing = index % 2 != 0};
    // A variant starts out drawing with its own program, so batches drawn before the first
    // `ChooseFlatPrograms` work too.
    return {.kind = kind,
            .program = MakeFlat(kind.pictures > 0, kind.pictures > 1, kind.glyphs, kind.facing),
            .drawnWith = index};
}

std::array<FlatVariant, kFlatVariants>& FlatVariants() {
    // Written out one by one because a variant holds a `Program` and cannot be moved into place:
    // each call builds its entry directly in the array.
    static std::array<FlatVariant, kFlatVariants> variants = {
        MakeFlatVariant(0), MakeFlatVariant(1), MakeFlatVariant(2),  MakeFlatVariant(3),
        MakeFlatVariant(4), MakeFlatVariant(5), MakeFlatVariant(6),  MakeFlatVariant(7),
        MakeFlatVariant(8), MakeFlatVariant(9), MakeFlatVariant(10), MakeFlatVariant(11),
    };
    return variants;
}

} // namespace

Program& UseFlatProgram(bool picture, bool secondPicture, bool glyphs, bool facing) {
    // A second picture without a first counts as none, so the result is 0, 1 or 2 and the index
    // stays within the array.
    const int pictures = picture + (picture && secondPicture);
    FlatVariant& variant = FlatVariants()[size_t(FlatKind::Index(pictures, glyphs, facing))];
    // Other contexts draw on threads of their own and `asked` is a plain bool, so writing it from
    // them too would be a data race.
    if (Program::OnTheDevicesContext()) {
        variant.asked = true;
    }
    // May be another kind's program, so the caller has to look up uniforms in the one returned
    // rather than expect one made for exactly this batch.
    Program& program = FlatVariants()[size_t(variant.drawnWith)].program;
    if (&program == &variant.program) {
        program.Use();
    } else {
        program.UseInPlaceOfAnother();
    }
    return program;
}

// Works in two passes: first what was asked for in the last frame is counted for all kinds, then a
// program is chosen for each. `drawnWith` is written without a lock, which is why no strip may be
// drawing meanwhile.
void ChooseFlatPrograms(double seconds) {
    std::array<FlatVariant, kFlatVariants>& variants = FlatVariants();
    for (FlatVariant& variant : variants) {
        // The clock starts again with each stage.
        variant.lastAsked = std::min(variant.lastAsked, seconds);
        // Reads the mark and clears it in one go, so a kind drawn many times in a frame adds one
        // to its count.
        if (std::exchange(variant.asked, false)) {
            ++variant.framesAsked;
            variant.lastAsked = seconds;
        } else if (seconds - variant.lastAsked >= Program::kSecondsKeptUnused) {
            variant.framesAsked = 0;
        }
    }
    for (int i = 0; i < kFlatVariants; ++i) {
        FlatVariant& variant = variants[size_t(i)];
        // Its own program is the fallback: if no linked one covers this kind, as in the very first
        // frame, it is linked at its first use however few frames have asked for it.
        variant.drawnWith = i;
        if (variant.program.IsLinked() || variant.framesAsked >= kFramesBeforeAFlatProgramOfItsOwn) {
            continue;
        }
        // The one that does the least besides.
        int extra = std::numeric_limits<int>::max();
        for (int other = 0; other < kFlatVariants; ++other) {
            const FlatVariant& candidate = variants[size_t(other)];
            // The kind itself cannot be picked here, as it is known not to be linked. For one
            // picture alone, with programs linked for one picture and glyphs (1 extra) and for
            // everything (3 extra), the first is taken. Among equals the lowest index wins,
            // because the comparison is strict.
            if (candidate.program.IsLinked() && candidate.kind.Covers(variant.kind) &&
                candidate.kind.Extra(variant.kind) < extra) {
                variant.drawnWith = other;
                extra = candidate.kind.Extra(variant.kind);
            }
        }
    }
}

} // namespace zen
