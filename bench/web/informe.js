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

function meta(nombre, valor, base, tope, descripcion) {
  const cociente = valor / base;
  const veredicto = !Number.isFinite(cociente) ? 'not measured' : cociente <= tope ? 'met' : 'NOT MET';
  const cifra = Number.isFinite(cociente) ? `${cociente.toFixed(2)}x` : '-';
  return `  ${nombre.padEnd(22)} ${cifra.padStart(6)} ${descripcion} (at most ${tope}x): ${veredicto}`;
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
  const de = (red, clase, visita, que) => medianaDe(resultados[red][clase], visita, que);
  const pagina = (red, visita) => de(red, 'pagina', visita, 'completa');
  lineas.push(' goals (the page\'s start screen complete, against)');
  lineas.push(
    meta('first visit, local', pagina('local', 'primera'), de('local', 'suelo', 'primera', 'completa'), 1.15, "the floor's complete"),
    meta('first visit, shaped', pagina('movil', 'primera'), de('movil', 'vacia', 'primera', 'fcp'), 1.2, "the empty page's FCP"),
    meta('second visit, local', pagina('local', 'segunda'), de('local', 'suelo', 'primera', 'completa'), 1.15, "the floor's complete (first visit)")
  );
  const escala = de('local', 'suelo', 'primera', 'completa') / de('local', 'vacia', 'primera', 'fcp');
  lineas.push(`  for scale: the floor's complete is ${escala.toFixed(2)}x the empty page's FCP on the local network`);
  return lineas;
}

module.exports = { informe, mediana };
