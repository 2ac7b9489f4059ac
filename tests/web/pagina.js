// Reads the web edition's page as its users meet it: what the main window and the dialogs show,
// whether every text fits its box, and what the accessibility tree gives a screen reader.
'use strict';

const CONTROLES = ['Imagen', 'Boton', 'LbPuntuacion', 'Etiqueta', 'Option1', 'Option2', 'Option3'];

// Texts and visibilities of the main window, the dialogs, the selection and the focus, what the
// page last announced (in the main window and in the rating dialog) and the texts on show that do
// not fit their boxes (desbordados): all in one call, as each call is a round trip to the browser.
// Texts as rendered (innerText): blanks that the page ran together would be missing.
function estado(p) {
  return p.evaluate((controles) => {
    const $ = (id) => document.getElementById(id);
    const dialogo = $('MsgPuntuacion');
    const error = $('MensajeError');
    const fuera = [];
    const dentro = (hijo, caja) => {
      const a = hijo.getBoundingClientRect();
      const b = caja.getBoundingClientRect();
      return a.left >= b.left - 0.5 && a.right <= b.right + 0.5 && a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
    };
    const cabe = (e) => e.scrollHeight <= e.clientHeight && e.scrollWidth <= e.clientWidth;
    for (const e of document.querySelectorAll('.etiqueta, .boton, .opcion > span, legend, .barra .titulo')) {
      if (!e.checkVisibility()) continue;
      const caja = e.localName === 'span' || e.localName === 'legend' ? e.parentElement : e;
      if (!cabe(e) || !dentro(e, caja)) fuera.push(`${e.id || caja.id}: ${e.textContent}`);
    }
    const resultado = {
      cerrada: !$('Principal'),
      fin: !$('Fin').hidden && $('Fin').checkVisibility(),
      dialogo: dialogo.open ? $('LbPuntuac').innerText : null,
      // The message's box keeps its line breaks (pre-line), which WebKit draws but runs together
      // in innerText: its text, as that box draws it.
      error: error.open ? $('MensajeError-texto').textContent.split('\n').map((l) => l.replace(/[ \t]+/g, ' ').trim()).join('\n') : null,
      foco: document.activeElement ? document.activeElement.id || document.activeElement.localName : null,
      desbordados: fuera,
    };
    if (resultado.cerrada) return resultado;
    resultado.anuncio = { principal: $('Aviso').textContent, dialogo: $('MsgPuntuacion-aviso').textContent };
    resultado.textos = {};
    resultado.visibles = {};
    for (const nombre of controles) {
      const control = $(nombre);
      // WebKit sets an option's caption, a flex item, between line breaks of its own.
      if (nombre !== 'Imagen') resultado.textos[nombre] = control.innerText.replace(/^\n+|\n+$/g, '');
      resultado.visibles[nombre] = control.checkVisibility();
    }
    const marcada = ['Option1', 'Option2', 'Option3'].findIndex((o) => $(o).querySelector('input').checked);
    resultado.marcada = marcada + 1;
    return resultado;
  }, CONTROLES);
}

// The texts on show that do not fit their boxes.
async function desbordados(p) {
  return (await estado(p)).desbordados;
}

async function arbol(cdp) {
  return (await cdp.send('Accessibility.getFullAXTree')).nodes;
}

const valor = (x) => (x ? x.value : undefined);
const propiedad = (nodo, nombre) => valor(valor((nodo.properties || []).find((p) => p.name === nombre)));
// Accessible names and descriptions run blanks together.
const comoNombre = (texto) => texto.replace(/\s+/g, ' ').trim();

// The nodes a screen reader meets with that role (and name).
function nodos(lista, rol, nombre) {
  return lista.filter((n) => !n.ignored && valor(n.role) === rol && (nombre === undefined || valor(n.name) === nombre));
}

// The text under a node, as its pieces of static text.
function textoBajo(lista, nodo) {
  const porId = new Map(lista.map((n) => [n.nodeId, n]));
  const partes = [];
  const recorrer = (n) => {
    if (valor(n.role) === 'StaticText' && !n.ignored) partes.push(valor(n.name));
    else (n.childIds || []).forEach((id) => porId.has(id) && recorrer(porId.get(id)));
  };
  recorrer(nodo);
  return partes.join('');
}

// The node of the element that has the keyboard focus.
async function enfocado(cdp) {
  const { result } = await cdp.send('Runtime.evaluate', { expression: 'document.activeElement' });
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { objectId: result.objectId, fetchRelatives: false });
  return nodes.find((n) => !n.ignored) || nodes[0];
}

// The tree once `condicion` holds of it: the browser brings it up to date a moment after the page.
async function arbolCuando(cdp, condicion, que) {
  let nodos = [];
  for (let intento = 0; intento < 100; intento++) {
    nodos = await arbol(cdp);
    if (condicion(nodos)) return nodos;
    await new Promise((r) => setTimeout(r, 50));
  }
  const vivas = nodos.filter((n) => propiedad(n, 'live')).map((n) => `${valor(n.role)}: ${textoBajo(nodos, n)}`);
  throw new Error(`el árbol de accesibilidad no llega a tener ${que}; regiones vivas: ${vivas.join(' | ')}`);
}

module.exports = { estado, desbordados, arbol, arbolCuando, nodos, textoBajo, enfocado, propiedad, valor, comoNombre };
