// The one source of a target that only hosts a precompiled header for others to reuse
// (vd_share_precompiled_headers in cmake/VeldoranTargets.cmake): no code of its own.
