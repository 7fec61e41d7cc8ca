// Fills what the solid things have left: a gradient, the sun, a layer of cloud, and fog along the horizon.

VARYING vec3 vRay;

#ifdef VERTEX

void main() {
    gl_Position = vec4(FullScreenCorner(), 1.0, 1.0);
    vRay = mat3(uClipToRay) * gl_Position.xyw;
}

#else

void main() {
    vec3 ray = normalize(vRay);
    float height = max(ray.y, 0.0);
    vec3 color = SkyGradient(height);

    // About half the square of the angle to the sun.
    float away = 1.0 - dot(ray, uToSun.xyz);
    float rim = 0.5 * uToSun.w * uToSun.w;
    vec3 glow = uSunLight.rgb * (sign(rim) * (0.035 / (away + 0.09) + 0.0012 / (away + 0.002)));
    color += Saturate((rim - away) / (0.3 * rim + 1e-7));

#if CLOUDS
    vec2 cloud = texture(uTexture, ray.xz * (0.3 / (height + 0.16)) + uZenith.w).rg - mix(0.78, 0.2, uCloud.w);
    vec3 lit = uCloud.rgb * mix(vec3(1.0), 0.45 + 0.55 * uAmbientSky.rgb, Saturate(cloud.g * 3.6 - 0.15));
    color = mix(color, lit, smoothstep(0.0, 0.17, cloud.r) * Saturate(height * 9.0 - 0.1) * 0.95);
#endif
    color += glow * (1.0 - 0.6 * color);

    float haze = Saturate(1.0 - height * 6.5);
    oColor = Grade(vec4(mix(color, uFogColor.rgb, haze * haze), 1.0));
}

#endif
