// The page's side of the program: the main window's operations that the engine drives, the event
// handlers, and what a screen reader is told. Every text goes in as textContent.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const principal = $('Principal');
  const boton = $('Boton');
  const dialogo = $('MsgPuntuacion');
  const mensaje = $('MensajeError');
  const aviso = $('Aviso');
  // The head's script (espera.js): the presses made before the engine is ready, and the access
  // key a key press names.
  const espera = window.zumbaEspera;
  let motor = null;

  // The control of the main window that an operation names; a name it lacks is an error.
  function control(nombre) {
    const elemento = document.getElementById(nombre);
    if (!elemento || !principal.isConnected || !principal.contains(elemento)) {
      throw new Error('control desconocido: ' + nombre);
    }
    return elemento;
  }

  // A button's caption, with its access key underlined: its parts come from the engine, which
  // splits it by the caption rule that every front end shares. A caption without a key leaves the
  // button without an access key (see teclaDeAcceso).
  function fijarRotulo(elemento, [antes, tecla, despues]) {
    if (!tecla) {
      elemento.textContent = antes;
      elemento.removeAttribute('aria-keyshortcuts');
      return;
    }
    const subrayada = document.createElement('u');
    subrayada.textContent = tecla;
    elemento.replaceChildren(antes, subrayada, despues);
    elemento.setAttribute('aria-keyshortcuts', 'Alt+' + tecla.toUpperCase());
  }

  // Alt and a button's access key press that button at once, in the window that takes input
  // (foco.js). The page handles them itself: the browser's own access keys take a different
  // modifier on each system and only reach the page as typed characters.
  function teclaDeAcceso(evento) {
    const tecla = espera.tecla(evento);
    const ventanaActual = ventanaActiva(principal);
    if (!tecla || !ventanaActual) return;
    const destino = ventanaActual.querySelector(`button[aria-keyshortcuts="${CSS.escape(tecla)}"]`);
    if (!destino || !destino.checkVisibility()) return;
    evento.preventDefault();
    destino.click();
  }

  // What the program tells a screen reader after each event, in a polite live region: the engine
  // works it out by the rule that every front end shares (the question or the closing text, the
  // answers on show, the score when it has changed).
  function decir() {
    const texto = motor.UTF8ToString(motor._zumba_anuncio());
    if (texto) aviso.textContent = texto;
  }

  function cerrarPrincipal() {
    principal.remove();
    const fin = $('Fin');
    fin.hidden = false;
    fin.querySelector('a').focus();
  }

  // VentanaTest on the page.
  const ventana = {
    FijarTexto(nombre, texto, partes) {
      const elemento = control(nombre);
      if (elemento.classList.contains('boton')) fijarRotulo(elemento, partes);
      else if (elemento.classList.contains('opcion')) elemento.querySelector('span').textContent = texto;
      else if (elemento.classList.contains('etiqueta')) elemento.textContent = texto;
      else throw new Error('el control no tiene texto: ' + nombre);
    },
    FijarVisible(nombre, visible) {
      const elemento = control(nombre);
      elemento.hidden = !visible;
      // A group of answers with none on show is nothing to a screen reader.
      const grupo = elemento.closest('.opciones');
      if (grupo) grupo.setAttribute('aria-hidden', String(!grupo.querySelector('.opcion:not([hidden])')));
    },
    EstaMarcada(nombre) {
      const seleccion = control(nombre).querySelector('input[type="radio"]');
      if (!seleccion) throw new Error('el control no es una opción: ' + nombre);
      return seleccion.checked;
    },
    // Modal: nothing behind the dialog takes input until it is closed (foco.js keeps the focus and
    // the clicks, and Escape closes it, below). It is shown as a window over the main one rather
    // than as the browser's modal dialog: that one takes the main window away from a screen reader
    // the moment it opens, together with the place where the reader's focus was, and then one
    // engine's focus on "Aceptar" is read without the dialog and another's not at all. Moving from
    // the main window's button into the dialog, every engine has the reader say the dialog's
    // name (what the press had to say of the main window, then the title), its rating, and the
    // button, in that order.
    MostrarResultado(texto, anuncio) {
      $('LbPuntuac').textContent = texto;
      dialogo.querySelector('.aviso').textContent = anuncio;
      // Said already, with the dialog: not again when the dialog goes.
      aviso.textContent = '';
      dialogo.show();
    },
    CerrarPrincipal() {
      if (!principal.isConnected) throw new Error('la ventana ya no está');
      cerrarPrincipal();
    },
  };

  // The platform's handling of an error that an event handler left uncaught: a message, and the
  // page goes on.
  function mostrarError(texto) {
    $('MensajeError-texto').textContent = texto;
    if (!mensaje.open) mensaje.showModal();
  }

  // Runs one event handler in the engine; it answers with the message of an error that escaped.
  function manejar(manejador) {
    const error = manejador();
    decir();
    if (error) mostrarError(motor.UTF8ToString(error));
  }

  function cerrarCon(dialogoDe, ...botones) {
    for (const b of botones) b.addEventListener('click', () => dialogoDe.close());
  }

  document.addEventListener('keydown', teclaDeAcceso);
  principal.querySelector('.cerrar').addEventListener('click', cerrarPrincipal);
  // From now on the access key and the focus are this script's; the head's script still counts the
  // clicks.
  espera.teclas = true;
  boton.addEventListener('click', () => espera.listo && manejar(() => motor._zumba_pulsar()));
  // OKButton_Click unloads the dialog; its close box and Escape do the same.
  document.addEventListener('keydown', (evento) => {
    if (evento.key === 'Escape' && dialogo.open && !mensaje.open) {
      evento.preventDefault();
      dialogo.close();
    }
  });
  cerrarCon(dialogo, $('OKButton'), dialogo.querySelector('.cerrar'));
  cerrarCon(mensaje, $('MensajeError-aceptar'), mensaje.querySelector('.cerrar'));

  // The system's colour for highlighted text, made readable on the windows' dark blue by the
  // program's contrast rule (in the engine, as on the desktop), and again whenever the player's
  // colour scheme changes.
  const comoNumero = (css) => {
    const [r, g, b] = css.match(/\d+/g).map(Number);
    return (r << 16) | (g << 8) | b;
  };
  function colorDelSistema(nombre) {
    const muestra = document.createElement('span');
    muestra.style.color = nombre;
    document.body.append(muestra);
    const color = getComputedStyle(muestra).color;
    muestra.remove();
    return comoNumero(color);
  }
  // Only for the window on show: once it has gone there is nothing to colour.
  function aplicarResaltado() {
    if (!motor || !principal.isConnected) return;
    const fondo = comoNumero(getComputedStyle(principal.querySelector('.cliente')).backgroundColor);
    const legible = motor._zumba_color_legible(colorDelSistema('HighlightText'), fondo);
    const hex = '#' + legible.toString(16).padStart(6, '0');
    document.documentElement.style.setProperty('--resaltado', hex);
  }
  for (const consulta of ['(prefers-color-scheme: dark)', '(forced-colors: active)', '(prefers-contrast: more)']) {
    matchMedia(consulta).addEventListener('change', aplicarResaltado);
  }

  guardarFoco(principal, boton);
  // The engine's start, the colours and the engine's load event each in a task of their own, so that
  // none holds the page for long on a slow device; until the engine is ready, a press is counted by
  // the head's script (espera.js) and played afterwards.
  setTimeout(() =>
    arrancar(
      ventana,
      (m) => {
        motor = m;
        aplicarResaltado();
        setTimeout(cargar);
      },
      (desdeElDisco) => mostrarError(desdeElDisco ? mensaje.dataset.sinServidor : mensaje.dataset.sinMotor)
    )
  );

  function cargar() {
    espera.listo = true;
    // The window closed before its engine came: the program has ended, nothing is loaded.
    if (!principal.isConnected) return;
    // Form_Load: the page already shows what it leaves, so nothing changes on the screen; the
    // engine learns what is shown. What it says of it, the introduction, the page is served saying
    // (generar_pagina.py): a screen reader reads it with the page, after the focused button.
    const error = motor._zumba_cargar();
    // Taken, so that the first press says only what it changes, and dropped: the page says it.
    motor._zumba_anuncio();
    if (document.activeElement === document.body) principal.querySelector('[autofocus]').focus();
    if (error) mostrarError(motor.UTF8ToString(error));
    // The presses made while the engine was on its way, each once, in order, as a desktop program
    // takes the keys typed while it starts; none behind a modal window or once the window has gone.
    while (espera.pulsaciones > 0 && principal.isConnected && !dialogo.open && !mensaje.open) {
      espera.pulsaciones--;
      manejar(() => motor._zumba_pulsar());
    }
  }
})();
