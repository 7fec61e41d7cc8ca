// The flat triangles of the interface.

VARYING vec4 vColor;
#if TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX

uniform vec4 uParameters;  // from pixels to clip space: scale and offset

void main() {
    gl_Position = vec4(aPosition.xy * uParameters.xy + uParameters.zw, 0.0, 1.0);
    vColor = aColor;
#if TEXTURED
    vUv = aUv;
#endif
}

#else

void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color *= PREMULTIPLIED == 1 ? texel : vec4(texel.rgb * texel.a, texel.a);
#endif
    oColor = color;
}

#endif
