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

vec4 TexelAt(ivec2 texel, ivec2 last) {
    return texelFetch(uTexture, clamp(texel, ivec2(0), last), 0);
}

void main() {
    // How the mean brightness of the four texels at each corner of this one changes across it, diagonally both ways.
    // This texel is in all four means and drops out, so only the eight round it count, which cost less than four
    // filtered reads. It is read for its colour alone, and only where there are no filtered reads to do that.
    ivec2 size = textureSize(uTexture, 0);
    ivec2 here = ivec2(vUv * vec2(size));
    vec4 t[9];
    float b[9];
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            int i = 3 * y + x;
#if RESAMPLED
            if (i == 4) continue;
#endif
            t[i] = TexelAt(here + ivec2(x - 1, y - 1), size - 1);
            b[i] = dot(t[i].rg, vec2(0.35, 0.65));
        }
    }
    float rising = 0.25 * (b[5] + b[7] + b[8] - b[0] - b[1] - b[3]);
    float falling = 0.25 * (b[1] + b[2] + b[5] - b[3] - b[6] - b[7]);
    vec2 along = vec2(falling - rising, falling + rising);
    float steep = max(abs(along.x), abs(along.y));
    float shallow = min(abs(along.x), abs(along.y));

    // A nearly level or upright edge has long steps and needs the whole reach; a diagonal one needs a third of a texel.
    float reach = mix(LongestReach, 0.35, shallow / (steep + 1e-5)) * Saturate(steep / FaintestEdge - 1.0);
    vec2 offset = along * (reach / (steep + 1e-5));  // texels
#if RESAMPLED
    vec2 shift = offset * uParameters.xy;
    vec4 color = 0.5 * (texture(uTexture, vUv + shift) + texture(uTexture, vUv - shift));
#else
    // The mean of two filtered reads, one offset each way from the middle of this texel. Neither goes further than
    // its neighbours, which are all to hand; and between them the two take both neighbours on each side equally.
    vec2 w = abs(offset);
    vec4 corners = offset.x * offset.y >= 0.0 ? t[0] + t[8] : t[2] + t[6];
    vec4 color = (1.0 - w.x) * (1.0 - w.y) * t[4] +
                 0.5 * (w.x * (1.0 - w.y) * (t[3] + t[5]) + (1.0 - w.x) * w.y * (t[1] + t[7]) + w.x * w.y * corners);
#endif
    oColor = GradeWith(uScreenGrading, uParameters.z, color, vUv);
}

#endif
