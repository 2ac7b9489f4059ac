# Read by Python when the end-to-end tests start Orca (PYTHONPATH points here). Orca writes its
# debug file through a block buffer, so what it has said reaches the file only now and then; the
# tests read that file while Orca runs, so text files opened for writing are line-buffered.
import builtins

_abrir = builtins.open


def _abrir_por_lineas(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "b" not in mode and any(m in mode for m in "wax+"):
        buffering = 1
    return _abrir(file, mode, buffering, *args, **kwargs)


builtins.open = _abrir_por_lineas
