// A nine-texel bell curve along one axis, in five filtered reads.

VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vUv = FullScreenPass();
}

#else

uniform vec4 uParameters;  // xy: one texel along the axis

vec4 Pair(float texels) {
    return texture(uTexture, vUv + uParameters.xy * texels) + texture(uTexture, vUv - uParameters.xy * texels);
}

void main() {
    oColor = texture(uTexture, vUv) * 0.2 + Pair(1.45) * 0.28 + Pair(3.4) * 0.12;
}

#endif
