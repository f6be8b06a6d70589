# The shared library's dynamic symbol table: the public classes and functions are there, the
# internal helpers are not. Run with -DLIBRARY=<path to the shared library>.
execute_process(COMMAND nm -D --defined-only -C "${LIBRARY}" OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "nm failed on ${LIBRARY}: ${rc}")
endif()
foreach(name ViewLabel:: ViewSpinBoxFloatEval:: DialogAsk:: ExprEvaluate:: " expr_compute("
             " frames_to_timecode_fields(" "ToolkitMotion::set_reduced_motion(" "DesktopLauncher::reveal(")
  string(FIND "${symbols}" "${name}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "public symbol missing: ${name}")
  endif()
endforeach()
foreach(name SliderTrack SpinBoxLogic SpinBoxParts SpinBoxKeys SpinBoxMessages KeyboardFocus FocusRing
             TabLabels DialogFrame WindowDpi window_position ExprParser ExprArena ExprNode ExprBinding
             ExprFunctions lcOstrevane)
  string(REGEX MATCH "[^\n]*${name}[^\n]*" line "${symbols}")
  if(line)
    message(FATAL_ERROR "internal symbol exported: ${line}")
  endif()
endforeach()
