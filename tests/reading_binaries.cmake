# What the scripts that read a built library share: the thirteen names it must export, sorted, and
# a way to run the tool that reads it.
set(expected
    quorvane_camera_from_x quorvane_camera_from_y quorvane_camera_from_z
    quorvane_camera_set
    quorvane_camera_to_x quorvane_camera_to_y quorvane_camera_to_z
    quorvane_camera_up_x quorvane_camera_up_y quorvane_camera_up_z
    quorvane_lengthdir_x quorvane_lengthdir_y quorvane_lengthdir_z)

# run(out command...): command's output in out; fails with its errors if it fails.
function(run out)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${status}): ${errors}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
