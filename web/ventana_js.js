// The window operations that the engine's module imports. Each forwards to the window object
// given to the module as `ventana` and turns any failure into -1, so that no JavaScript exception
// unwinds through the module's frames: the engine sees a failed operation as an error of its own.
mergeInto(LibraryManager.library, {
  $llamarVentana: function (operacion, argumentos) {
    try {
      var r = Module['ventana'][operacion].apply(Module['ventana'], argumentos);
      return r === true ? 1 : 0;
    } catch (e) {
      return -1;
    }
  },
  zumba_fijar_texto__deps: ['$llamarVentana'],
  zumba_fijar_texto: function (control, largoControl, texto, largoTexto, partes, largoPartes) {
    var argumentos = [UTF8ToString(control, largoControl), UTF8ToString(texto, largoTexto)];
    if (largoPartes) argumentos.push(UTF8ToString(partes, largoPartes).split('\t'));
    return llamarVentana('FijarTexto', argumentos);
  },
  zumba_fijar_visible__deps: ['$llamarVentana'],
  zumba_fijar_visible: function (control, largoControl, visible) {
    return llamarVentana('FijarVisible', [UTF8ToString(control, largoControl), visible !== 0]);
  },
  zumba_esta_marcada__deps: ['$llamarVentana'],
  zumba_esta_marcada: function (control, largoControl) {
    return llamarVentana('EstaMarcada', [UTF8ToString(control, largoControl)]);
  },
  zumba_mostrar_resultado__deps: ['$llamarVentana'],
  zumba_mostrar_resultado: function (texto, largoTexto, anuncio, largoAnuncio) {
    return llamarVentana('MostrarResultado', [UTF8ToString(texto, largoTexto), UTF8ToString(anuncio, largoAnuncio)]);
  },
  zumba_cerrar_principal__deps: ['$llamarVentana'],
  zumba_cerrar_principal: function () {
    return llamarVentana('CerrarPrincipal', []);
  }
});
