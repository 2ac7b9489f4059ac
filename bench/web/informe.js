// The web benchmark's table for one engine: the medians of each kind of visit on each network,
// the rounds that failed, and the goals, each met or not.
'use strict';

const REDES = {
  local: 'local network (loopback, unshaped)',
  movil: 'shaped network (150 ms round trip, +1 per new connection, 1.6 Mbps down, 750 kbps up, slow start from 10 segments)',
};
const CLASES = { vacia: 'empty page', suelo: 'floor', pagina: 'page' };

const mediana = (v) => {
  if (!v.length) return NaN;
  const o = [...v].sort((a, b) => a - b);
  return o.length % 2 ? o[(o.length - 1) / 2] : (o[o.length / 2 - 1] + o[o.length / 2]) / 2;
};
const ms = (n) => (Number.isFinite(n) ? n.toFixed(1) : '-').padStart(9);

// The median of one measure (`visita`: primera or segunda; `que`: fcp or completa) over the
// rounds that succeeded.
function medianaDe(rondas, visita, que) {
  return mediana(rondas.filter((r) => !r.error && r[visita][que] !== undefined).map((r) => r[visita][que]));
}

// One goal: the page's measure against a base, both [rondas, visita, que]. Judged on the ratio
// of the medians; the median of each round's own ratio (two visits close in time) beside it
// shows how much a busy machine moved the figures.
function meta(nombre, [rondas, visita, que], [rondasBase, visitaBase, queBase], tope, descripcion) {
  const cociente = medianaDe(rondas, visita, que) / medianaDe(rondasBase, visitaBase, queBase);
  const valor = (r) => (r && !r.error ? r[visita][que] : undefined);
  const deLaBase = (r) => (r && !r.error ? r[visitaBase][queBase] : undefined);
  const porRonda = mediana(
    rondas.map((r, i) => valor(r) / deLaBase(rondasBase[i])).filter((c) => Number.isFinite(c))
  );
  const veredicto = !Number.isFinite(cociente) ? 'not measured' : cociente <= tope ? 'met' : 'NOT MET';
  const cifra = (c) => (Number.isFinite(c) ? `${c.toFixed(2)}x` : '-');
  return (
    `  ${nombre.padEnd(22)} ${cifra(cociente).padStart(6)} ${descripcion} (at most ${tope}x): ${veredicto}` +
    ` (median of the rounds' ratios ${cifra(porRonda)})`
  );
}

// resultados: { local|movil: { vacia|suelo|pagina: [ { primera, segunda } | { error } ] } }.
function informe(motor, rondas, resultados) {
  const lineas = [`${motor}, rounds: ${rondas} (one warm-up round before them); medians, ms from the start of the navigation`];
  lineas.push(`  ${''.padEnd(20)} ${'first visit'.padEnd(20)} second visit`);
  lineas.push(`  ${''.padEnd(20)} ${'FCP'.padStart(9)} ${'complete'.padStart(9)}  ${'FCP'.padStart(9)} ${'complete'.padStart(9)}`);
  const fallos = [];
  for (const [red, titulo] of Object.entries(REDES)) {
    lineas.push(` ${titulo}`);
    for (const [clase, nombre] of Object.entries(CLASES)) {
      const r = resultados[red][clase];
      const cifras = [['primera', 'fcp'], ['primera', 'completa'], ['segunda', 'fcp'], ['segunda', 'completa']].map(
        ([v, q]) => ms(medianaDe(r, v, q))
      );
      lineas.push(`  ${nombre.padEnd(20)} ${cifras[0]} ${cifras[1]}  ${cifras[2]} ${cifras[3]}`);
      const errores = r.filter((x) => x.error);
      if (errores.length) fallos.push(`  ${nombre}, ${titulo.split(' (')[0]}: ${errores.length} failed, first: ${errores[0].error}`);
    }
  }
  if (fallos.length) lineas.push(' failed rounds (left out of the medians)', ...fallos);
  const de = (red, clase, visita, que) => [resultados[red][clase], visita, que];
  const pagina = (red, visita) => de(red, 'pagina', visita, 'completa');
  const sueloLocal = de('local', 'suelo', 'primera', 'completa');
  lineas.push(" goals (the page's start screen complete, against)");
  lineas.push(
    meta('first visit, local', pagina('local', 'primera'), sueloLocal, 1.15, "the floor's complete"),
    meta('first visit, shaped', pagina('movil', 'primera'), de('movil', 'vacia', 'primera', 'fcp'), 1.2, "the empty page's FCP"),
    meta('second visit, local', pagina('local', 'segunda'), sueloLocal, 1.15, "the floor's complete (first visit)")
  );
  const escala = medianaDe(...sueloLocal) / medianaDe(resultados.local.vacia, 'primera', 'fcp');
  lineas.push(`  for scale: the floor's complete is ${escala.toFixed(2)}x the empty page's FCP on the local network`);
  return lineas;
}

module.exports = { informe, mediana };
