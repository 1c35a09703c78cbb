// The thirteen functions of quorvane_extension. Angles are in degrees; every argument and result
// is a number. The camera is one record, used from one thread at a time.

/** length * cos(pitch) * cos(direction): the x component of the spatial vector. */
export declare function quorvane_lengthdir_x(direction: number, pitch: number, length: number): number;
/** length * cos(pitch) * sin(direction): the y component of the spatial vector. */
export declare function quorvane_lengthdir_y(direction: number, pitch: number, length: number): number;
/** length * sin(pitch): the z component of the spatial vector; direction has no effect. */
export declare function quorvane_lengthdir_z(direction: number, pitch: number, length: number): number;

/**
 * Places the camera: mode 0 takes the anchor as the eye, mode 1 as the target, any other mode keeps
 * both points; the up vector becomes (0, 0, 1). ignoredAngle has no effect. Returns 1.
 */
export declare function quorvane_camera_set(direction: number, pitch: number, ignoredAngle: number,
  anchorX: number, anchorY: number, anchorZ: number, distance: number, mode: number): number;

/** Eye point x of the camera. */
export declare function quorvane_camera_from_x(): number;
/** Eye point y of the camera. */
export declare function quorvane_camera_from_y(): number;
/** Eye point z of the camera. */
export declare function quorvane_camera_from_z(): number;
/** Target point x of the camera. */
export declare function quorvane_camera_to_x(): number;
/** Target point y of the camera. */
export declare function quorvane_camera_to_y(): number;
/** Target point z of the camera. */
export declare function quorvane_camera_to_z(): number;
/** Up vector x of the camera. */
export declare function quorvane_camera_up_x(): number;
/** Up vector y of the camera. */
export declare function quorvane_camera_up_y(): number;
/** Up vector z of the camera. */
export declare function quorvane_camera_up_z(): number;
