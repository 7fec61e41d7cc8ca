// The depth of a caster, as the sun sees it.

#if CUTOUT
VARYING vec2 vUv;
#endif

#ifdef VERTEX

uniform mat4 uPose;  // all the way to the map's clip space
uniform vec4 uUvTransform;

void main() {
#if SKINNED
    gl_Position = uPose * vec4(vec4(aPosition, 1.0) * Skin(), 1.0);
#else
    gl_Position = uPose * vec4(aPosition, 1.0);
#endif
#if CUTOUT
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}

#else

void main() {
#if CUTOUT
    if (texture(uTexture, vUv).a < CutoutThreshold) discard;
#endif
}

#endif
