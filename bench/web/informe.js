// The web benchmark's table for one engine: the medians of each kind of visit on each network,
// the rounds that failed, and the goals, each met or not.
'use strict';

const REDES = {
  local: 'local network (loopback, unshaped)',
  movil: 'shaped network (150 ms round trip, +1 per new connection, 1.6 Mbps down, 750 kbps up, slow start from 10 segments)',
};
const CLASES = { vacia: 'empty page', suelo: 'floor', trabajador: 'floor, worker', pagina: 'page' };
// The parts of the start screen (momento.js), in the order they usually come.
const PARTES = {
  lugar: 'placed',
  texto: 'text',
  caras: 'faces',
  imagen: 'picture',
  decodificada: 'decoded',
};

const mediana = (v) => {
  if (!v.length) return NaN;
  const o = [...v].sort((a, b) => a - b);
  return o.length % 2 ? o[(o.length - 1) / 2] : (o[o.length / 2 - 1] + o[o.length / 2]) / 2;
};
const ms = (n) => (Number.isFinite(n) ? n.toFixed(1) : '-').padStart(9);

// The median of one measure (`visita`: primera or segunda; `que`: fcp, completa or a part of
// partes) over the rounds that succeeded.
const valorDe = (r, visita, que) => (!r || r.error ? undefined : que in PARTES ? (r[visita].partes || {})[que] : r[visita][que]);
function medianaDe(rondas, visita, que) {
  return mediana(rondas.map((r) => valorDe(r, visita, que)).filter((v) => v !== undefined));
}

// One goal: the page's measure against a base, both [rondas, visita, que], judged on the median
// of each round's own ratio (two visits close in time, which a busy machine moves alike); the
// ratio of the medians beside it.
function meta(nombre, [rondas, visita, que], [rondasBase, visitaBase, queBase], tope, descripcion) {
  const deMedianas = medianaDe(rondas, visita, que) / medianaDe(rondasBase, visitaBase, queBase);
  const porRonda = mediana(
    rondas.map((r, i) => valorDe(r, visita, que) / valorDe(rondasBase[i], visitaBase, queBase)).filter((c) => Number.isFinite(c))
  );
  const veredicto = !Number.isFinite(porRonda) ? 'not measured' : porRonda <= tope ? 'met' : 'NOT MET';
  const cifra = (c) => (Number.isFinite(c) ? `${c.toFixed(2)}x` : '-');
  return (
    `  ${nombre.padEnd(22)} ${cifra(porRonda).padStart(6)} ${descripcion} (at most ${tope}x): ${veredicto}` +
    ` (ratio of the medians ${cifra(deMedianas)})`
  );
}

// The second visit's floor on a network: the floor's own second visit (the static file
// revalidated from the HTTP cache) or, where a service worker's start alone costs more, the floor
// served through the worker that only passes requests through.
function sueloSegunda(resultados, red) {
  const estatico = medianaDe(resultados[red].suelo, 'segunda', 'completa');
  const conTrabajador = medianaDe(resultados[red].trabajador, 'segunda', 'completa');
  return conTrabajador > estatico
    ? [[resultados[red].trabajador, 'segunda', 'completa'], "the worker floor's second visit"]
    : [[resultados[red].suelo, 'segunda', 'completa'], "the floor's second visit"];
}

// resultados: { local|movil: { vacia|suelo|trabajador|pagina: [ { primera, segunda } | { error } ] } }.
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
  // When each part of the start screen first held on a first visit: what a late one waited for.
  lineas.push(` the start screen's parts on a first visit, medians, ms: ${Object.values(PARTES).join(', ')}, complete`);
  for (const red of Object.keys(REDES)) {
    for (const clase of ['suelo', 'pagina']) {
      const cifras = [...Object.keys(PARTES), 'completa'].map((q) => ms(medianaDe(resultados[red][clase], 'primera', q)));
      lineas.push(`  ${`${CLASES[clase]}, ${red === 'local' ? 'local' : 'shaped'}`.padEnd(20)}${cifras.join('')}`);
    }
  }
  const de = (red, clase, visita, que) => [resultados[red][clase], visita, que];
  const pagina = (red, visita) => de(red, 'pagina', visita, 'completa');
  lineas.push(" goals (the page's start screen complete, against; judged on the median of the rounds' ratios)");
  for (const [red, nombre] of [['local', 'local'], ['movil', 'shaped']]) {
    lineas.push(meta(`first visit, ${nombre}`, pagina(red, 'primera'), de(red, 'suelo', 'primera', 'completa'), 1.15, "the floor's"));
  }
  for (const [red, nombre] of [['local', 'local'], ['movil', 'shaped']]) {
    const [base, descripcion] = sueloSegunda(resultados, red);
    lineas.push(meta(`second visit, ${nombre}`, pagina(red, 'segunda'), base, 1.15, descripcion));
  }
  return lineas;
}

module.exports = { informe, mediana };
