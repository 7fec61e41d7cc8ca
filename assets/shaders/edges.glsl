// Smooths stair-stepped edges: finds which way the brightness changes round a pixel, and blurs a little across that,
// along the edge. Flat and faintly textured areas are left as they are. It grades the picture too, when asked.

VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vUv = FullScreenPass();
}

#else

uniform vec4 uParameters;  // xy: one texel, z: vignette
uniform mat4 uScreenGrading;

const float FaintestEdge = 0.07;
const float LongestReach = 0.8;  // texels

// The mean of the four texels that meet at a corner of this one.
float BrightnessAt(float x, float y) {
    return dot(texture(uTexture, vUv + vec2(x, y) * uParameters.xy).rg, vec2(0.35, 0.65));
}

void main() {
    float rising = BrightnessAt(0.5, 0.5) - BrightnessAt(-0.5, -0.5);
    float falling = BrightnessAt(0.5, -0.5) - BrightnessAt(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    float steep = max(abs(along.x), abs(along.y));
    float shallow = min(abs(along.x), abs(along.y));

    // A nearly level or upright edge has long steps and needs the whole reach; a diagonal one needs a third of a texel.
    float reach = mix(LongestReach, 0.35, shallow / (steep + 1e-5)) * Saturate(steep / FaintestEdge - 1.0);
    vec2 offset = along * (reach / (steep + 1e-5)) * uParameters.xy;
    vec4 color = 0.5 * (texture(uTexture, vUv + offset) + texture(uTexture, vUv - offset));
    oColor = GradeWith(uScreenGrading, uParameters.z, color, vUv);
}

#endif
