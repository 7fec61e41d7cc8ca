// Every mesh and speck of the scene. Matte surfaces are lit at their vertices, and only gloss and lamps at each pixel.

#define SHADOWED (MOVING_SHADOWS == 1 || SCENERY_SHADOWS == 1)
#define PIXEL_LIT (GLOSSY == 1 || LAMPS == 1)

uniform vec4 uFinish;  // smoothness, reflectivity, share of the fog, and 0 to add or 1 to cover

VARYING vec4 vColor;
VARYING float vDepth;
#if TEXTURED
VARYING vec2 vUv;
#endif
#if PIXEL_LIT
VARYING vec3 vNormal;
VARYING vec3 vToEye;
#elif SHADOWED
VARYING vec3 vSunShare;  // of vColor
#endif
#if MOVING_SHADOWS
VARYING vec3 vMovingShadow;
#endif
#if SCENERY_SHADOWS
VARYING vec3 vSceneryShadow;
#endif

vec3 AmbientLight(vec3 normal) {
    return mix(uAmbientEquator.rgb, normal.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(normal.y));
}

// The curve does the work of a display's gamma, without which a low sun would leave the ground dark.
float Sunniness(vec3 normal) {
    float facing = Saturate(dot(normal, uToSun.xyz));
    return facing * 1.8 / (facing + 0.8);
}

#ifdef VERTEX

uniform mat4 uPose;
uniform mat3 uNormalPose;
uniform vec4 uColor;
uniform vec4 uUvTransform;

void main() {
#if SKINNED
    mat3x4 skin = Skin();
    vec3 position = vec4(aPosition, 1.0) * skin;
    vec3 normal = normalize(vec4(aNormal, 0.0) * skin);
#else
    vec3 position = (uPose * vec4(aPosition, 1.0)).xyz;
    vec3 normal = normalize(uNormalPose * aNormal);
#endif
    gl_Position = uWorldToClip * vec4(position, 1.0);
    vDepth = gl_Position.w;
    vColor = aColor * uColor;
#if TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif

#if PIXEL_LIT
    vNormal = normal;
    vToEye = uEye.xyz - position;
#elif LIT
    vec3 sun = vColor.rgb * uSunLight.rgb * Sunniness(normal);
    vColor.rgb = vColor.rgb * AmbientLight(normal) + sun;
#if SHADOWED
    vSunShare = sun;
#endif
#endif

    // A steep surface looks its shadow up a little way out from itself, so as not to fall into its own.
    vec3 clearance = normal * (1.6 * Saturate(2.0 - 2.0 * normal.y * normal.y));
#if MOVING_SHADOWS
    vMovingShadow = (uWorldToMovingShadow * vec4(position + clearance * uShadowTexels.x, 1.0)).xyz;
#endif
#if SCENERY_SHADOWS
    vSceneryShadow = (uWorldToSceneryShadow * vec4(position + clearance * uShadowTexels.z, 1.0)).xyz;
#endif
}

#else

uniform vec3 uEmission;
uniform sampler2DShadow uMovingShadows;
uniform sampler2DShadow uSceneryShadows;

float Shade(sampler2DShadow map, vec3 place, float texel) {
#if SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.4, 0.0) * texel;
    vec3 b = vec3(-0.4, 0.9, 0.0) * texel;
    return 1.0 - 0.25 * (texture(map, place + a) + texture(map, place - a) + texture(map, place + b) +
                         texture(map, place - b));
#else
    return 1.0 - texture(map, place);
#endif
}

// 0 in the sun, 1 out of it. Each map fades out before its edge.
float Shadow() {
    float shadow = 0.0;
#if MOVING_SHADOWS
    vec2 offset = abs(vMovingShadow.xy - 0.5);
    shadow = Shade(uMovingShadows, vMovingShadow, uShadowTexels.y) * Saturate(8.0 - 16.0 * max(offset.x, offset.y));
#endif
#if SCENERY_SHADOWS
    float fade = Saturate(3.0 - 3.6 * vDepth * uFogRamp.z);
    shadow = max(shadow, Shade(uSceneryShadows, vSceneryShadow, uShadowTexels.w) * fade);
#endif
    return shadow * uFogRamp.w;
}

#if PIXEL_LIT
// The sky over dark ground. The smoother the surface, the sharper the line between them.
vec3 Surroundings(vec3 ray) {
    float sharpness = 1.0 + 14.0 * uFinish.x * uFinish.x;
    vec3 color = mix(uAmbientGround.rgb * 0.7, SkyGradient(max(ray.y, 0.0)), Saturate(0.5 + ray.y * sharpness));
    float strips = Saturate(0.5 + (0.13 - abs(abs(ray.x * 0.9 + ray.z * 0.3) - 0.45)) * sharpness * 2.0);
    return color + strips * Saturate(ray.y * 5.0 - 1.0) * uSunLight.w * 3.0;
}

float Highlight(vec3 normal, vec3 toEye, vec3 toLight) {
    float tightness = 12.0 + 700.0 * uFinish.x * uFinish.x * uFinish.x * uFinish.x;
    return exp2(tightness * (dot(normal, normalize(toEye + toLight)) - 1.0)) * (0.2 + 1.5 * uFinish.x * uFinish.x);
}

// Lights `color`, and returns what its gloss adds; alpha is how much of the colour that hides.
vec4 Illuminate(inout vec3 color) {
    vec3 toEye = normalize(vToEye);
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 sun = uSunLight.rgb * Sunniness(normal) * (1.0 - Shadow());
    vec3 light = AmbientLight(normal) + sun;
    vec3 highlights = sun * Highlight(normal, toEye, uToSun.xyz);
#if LAMPS
    for (int i = 0; i < MaxLamps; ++i) {
        vec3 offset = uLampPlaces[i].xyz - uEye.xyz + vToEye;
        float nearness = Saturate(1.0 - dot(offset, offset) * uLampPlaces[i].w);
        vec3 toLamp = normalize(offset);
        vec3 lamp = uLampLights[i].rgb * (nearness * nearness * Saturate(dot(normal, toLamp)));
        light += lamp;
        highlights += lamp * Highlight(normal, toEye, toLamp);
    }
#endif

    // A metal, which reflects much, colours what it reflects.
    vec3 tint = mix(vec3(1.0), color, uFinish.y);
    color *= light;
#if GLOSSY
    float grazing = 1.0 - Saturate(dot(normal, toEye));
    grazing *= grazing;
    float mirror = mix(uFinish.y, 1.0, grazing * grazing * uFinish.x * 0.6);
    return vec4((Surroundings(reflect(-toEye, normal)) * mirror + highlights) * tint, mirror);
#else
    return vec4(0.0);
#endif
}
#endif

void main() {
    vec4 color = vColor;
#if SHADOWED && !PIXEL_LIT
    color.rgb -= vSunShare * Shadow();
#endif
#if TEXTURED
    color *= texture(uTexture, vUv, uEye.w);
#endif
#if CUTOUT
    if (color.a < CutoutThreshold) discard;
#endif

    vec4 gloss = vec4(0.0);
#if PIXEL_LIT
    gloss = Illuminate(color.rgb);
#endif
#if TRANSLUCENT
    // Glass reflects however clear it is, unless it is faded right out.
    gloss *= Saturate(color.a * 8.0);
    color = vec4(color.rgb + uEmission, uFinish.w) * color.a * (1.0 - gloss.a) + gloss;
#else
    gloss *= color.a;
    color = vec4(color.rgb * (1.0 - gloss.a) + gloss.rgb + uEmission, 1.0);
#endif

    float fog = Saturate(vDepth * uFogRamp.x + uFogRamp.y) * uFogColor.w * uFinish.z;
    color.rgb = mix(color.rgb, uFogColor.rgb * color.a, fog);
    oColor = Grade(color);
}

#endif
