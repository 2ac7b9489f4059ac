// What the web benchmark reads inside a page, by the page's own clock: the moment the start screen
// is complete, and what "complete" is, learnt from a page that has finished starting.
//
// Both functions run in the page. `medir` is injected by the driver before any of the page's
// scripts (which the page's policy does not reach), the same on the page and on the floor.
'use strict';

// The start screen, described once the page has finished starting: the main window's place and
// text, and the web faces its visible text is drawn in (family and weight), each the first
// family of the element's list that the page has a face for, at the nearest weight.
function firmaDeInicio() {
  const limpia = (f) => f.trim().replace(/^["']|["']$/g, '');
  const peso = (p) => ({ normal: 400, bold: 700 })[p] || Number(p);
  const ventana = document.getElementById('Principal');
  const r = ventana.getBoundingClientRect();
  const caras = new Map();
  for (const e of ventana.querySelectorAll('*')) {
    if (!e.checkVisibility() || ![...e.childNodes].some((n) => n.nodeType === 3 && n.data.trim())) continue;
    const estilo = getComputedStyle(e);
    for (const familia of estilo.fontFamily.split(',').map(limpia)) {
      const suyas = [...document.fonts].filter((c) => limpia(c.family) === familia);
      if (!suyas.length) continue;
      const quiere = Number(estilo.fontWeight);
      const cara = suyas.reduce((a, b) => (Math.abs(peso(b.weight) - quiere) < Math.abs(peso(a.weight) - quiere) ? b : a));
      caras.set(`${familia}\t${peso(cara.weight)}`, [familia, peso(cara.weight)]);
      break;
    }
  }
  return { lugar: [r.x, r.y, r.width, r.height], texto: ventana.innerText, caras: [...caras.values()] };
}

// Notes in window.__inicio.completa the moment (performance.now() in the animation frame that
// draws it) when the start screen is complete as `firma` describes it: the main window shown in
// its place with its text, every face of the firma loaded, and the picture loaded and decoded.
// Each of these is also noted in window.__inicio.partes, at the first frame where it holds, so
// that a late start screen shows what held it. With no firma it notes nothing (an empty page; the
// visit that learns the firma).
function medir(firma) {
  window.__inicio = { completa: undefined, partes: {} };
  if (!firma) return;
  const limpia = (f) => f.trim().replace(/^["']|["']$/g, '');
  const peso = (p) => ({ normal: 400, bold: 700 })[p] || Number(p);
  const cargada = ([familia, p]) => {
    for (const c of document.fonts) if (limpia(c.family) === familia && peso(c.weight) === p && c.status === 'loaded') return true;
    return false;
  };
  let decodificada = null;
  let decodificando = null;
  const pintada = () => {
    const imagen = document.getElementById('Imagen');
    if (!imagen) return true;
    if (!imagen.complete || !imagen.naturalWidth) return false;
    if (decodificada === imagen.currentSrc) return true;
    if (decodificando !== imagen.currentSrc) {
      const src = (decodificando = imagen.currentSrc);
      imagen.decode().then(
        () => (decodificada = src),
        () => (decodificando = null)
      );
    }
    return false;
  };
  const partes = window.__inicio.partes;
  const anotar = (parte, cumple) => {
    if (cumple && partes[parte] === undefined) partes[parte] = performance.now();
    return cumple;
  };
  // Each part checked on every frame (none waits for another), so that each is noted when it holds.
  const completa = () => {
    const ventana = document.getElementById('Principal');
    const imagen = document.getElementById('Imagen');
    const visible = Boolean(ventana && ventana.checkVisibility({ opacityProperty: true, visibilityProperty: true }));
    const r = visible && ventana.getBoundingClientRect();
    const cumplen = [
      anotar('lugar', visible && [r.x, r.y, r.width, r.height].every((v, i) => Math.abs(v - firma.lugar[i]) <= 0.5)),
      anotar('texto', visible && ventana.innerText === firma.texto),
      anotar('caras', firma.caras.every(cargada)),
      anotar('imagen', !imagen || (imagen.complete && imagen.naturalWidth > 0)),
      anotar('decodificada', pintada()),
    ];
    return cumplen.every(Boolean);
  };
  const cuadro = () => {
    if (completa()) window.__inicio.completa = performance.now();
    else requestAnimationFrame(cuadro);
  };
  requestAnimationFrame(cuadro);
}

module.exports = { firmaDeInicio, medir };
