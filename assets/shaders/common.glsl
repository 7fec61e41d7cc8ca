// Comes before every shader. VERTEX is defined in the vertex stage, and each feature is a macro of 0 or 1.
// Light is added up in display space: it is cheap, and a sunlit surface shows the colour that it was given.

precision highp float;
precision highp sampler2DShadow;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 oColor;
uniform sampler2D uTexture;
#endif

const int MaxLamps = 4;
const int MaxBones = 32;
const float CutoutThreshold = 0.45;  // under a half, or leaves thin out in the smaller mip levels

layout(std140) uniform Shot {
    mat4 uWorldToClip;
    mat4 uClipToRay;
    mat4 uWorldToMovingShadow;
    mat4 uWorldToSceneryShadow;
    mat4 uGrading;
    vec4 uEye;       // w: mip bias
    vec4 uToSun;     // w: the radius of its disc, radians
    vec4 uSunLight;  // w: studio lights
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uZenith;  // w: how far the clouds have drifted
    vec4 uHorizon;
    vec4 uCloud;         // w: cover
    vec4 uFogColor;      // w: density
    vec4 uFogRamp;       // fog = depth * x + y; z: 1 / the reach of scenery shadows; w: their strength
    vec4 uShadowTexels;  // a texel in metres and in texture coordinates, of the moving and of the scenery map
    vec4 uVignette;      // xy: 1 / the surface's size; z: strength
    vec4 uLampPlaces[MaxLamps];  // w: 1 / range squared
    vec4 uLampLights[MaxLamps];
};

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

// `height` is the sine of the angle above the horizon.
vec3 SkyGradient(float height) {
    float low = 1.0 - height;
    low *= low;
    return mix(uZenith.rgb, uHorizon.rgb, low * low);
}

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

#if SKINNED
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform vec4 uBones[3 * MaxBones];

// Multiply a row vector by it.
mat3x4 Skin() {
    mat3x4 rows = mat3x4(0.0);
    for (int i = 0; i < 4; ++i) {
        int first = 3 * int(aBones[i]);
        rows += mat3x4(uBones[first], uBones[first + 1], uBones[first + 2]) * aWeights[i];
    }
    return rows;
}
#endif

// The corners, in clip space, of one triangle that covers the surface.
vec2 FullScreenCorner() {
    return vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
}

// The whole vertex stage of a pass over the surface: gives the texture coordinates, 0 to 1 across it.
vec2 FullScreenPass() {
    gl_Position = vec4(FullScreenCorner(), 0.0, 1.0);
    return gl_Position.xy * 0.5 + 0.5;
}

#else

// Takes and gives a colour that is multiplied by its alpha. `place` runs from 0 to 1 across the surface.
vec4 GradeWith(mat4 grading, float vignette, vec4 color, vec2 place) {
#if GRADED
    vec2 offset = place - 0.5;
    float corner = 2.0 * dot(offset, offset);
    color.rgb = (grading * color).rgb * (1.0 - vignette * corner * (0.5 + 0.5 * corner));
#endif
    return color;
}

vec4 Grade(vec4 color) {
    return GradeWith(uGrading, uVignette.z, color, gl_FragCoord.xy * uVignette.xy);
}

#endif
