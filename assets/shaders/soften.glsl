// Mixes the scene with its blurred copy: all of it for a soft focus, and its bright parts for a glow.

VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vUv = FullScreenPass();
}

#else

uniform sampler2D uSecondTexture;
uniform vec4 uParameters;  // bloom, blur, vignette
uniform mat4 uScreenGrading;

void main() {
    vec3 blurred = texture(uSecondTexture, vUv).rgb;
    vec3 color = mix(texture(uTexture, vUv).rgb, blurred, uParameters.y);
    vec3 glow = blurred * max(blurred.r, max(blurred.g, blurred.b)) * uParameters.x;
    oColor = GradeWith(uScreenGrading, uParameters.z, vec4(color + glow * (1.0 - color), 1.0), vUv);
}

#endif
