// The site's service worker: it keeps this build's files, so that a later visit plays with no
// network, and a new build's files take their place on the visit after the build. The build writes
// after the next line: PREFIJO, how every cache of the site's files is named; CACHE, this build's,
// which adds the version and a digest of the files; ARCHIVOS, the files with their SHA-256
// digests (path relative to the site -> digest; "./" is the page).
'use strict';

async function resumen(respuesta) {
  const digerido = await crypto.subtle.digest('SHA-256', await respuesta.clone().arrayBuffer());
  return Array.from(new Uint8Array(digerido), (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file of this build: the browser's own copy when it is this build's (so a first visit downloads
// nothing twice), else a fresh one from the host.
async function traer(ruta) {
  const copia = await fetch(ruta, { cache: 'force-cache' });
  if (copia.ok && (await resumen(copia)) === ARCHIVOS[ruta]) return copia;
  const nueva = await fetch(ruta, { cache: 'reload' });
  if (!nueva.ok) throw new Error(`${ruta}: ${nueva.status}`);
  return nueva;
}

self.addEventListener('install', (evento) => {
  evento.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      await Promise.all(Object.keys(ARCHIVOS).map(async (ruta) => cache.put(ruta, await traer(ruta))));
      await self.skipWaiting();
    })()
  );
});

// The previous builds' files go once this build's are kept.
self.addEventListener('activate', (evento) => {
  evento.waitUntil(
    (async () => {
      for (const nombre of await caches.keys()) {
        if (nombre.startsWith(PREFIJO) && nombre !== CACHE) await caches.delete(nombre);
      }
    })()
  );
});

// The kept files first, all of one build; the network for anything else.
self.addEventListener('fetch', (evento) => {
  const pedido = evento.request;
  if (pedido.method !== 'GET') return;
  const url = new URL(pedido.url);
  const base = new URL('./', self.location.href);
  if (url.origin !== base.origin || !url.pathname.startsWith(base.pathname)) return;
  const ruta = url.pathname.slice(base.pathname.length);
  const clave = pedido.mode === 'navigate' && (ruta === '' || ruta === 'index.html') ? './' : ruta;
  if (!(clave in ARCHIVOS)) return;
  evento.respondWith(
    (async () => (await caches.match(new URL(clave, base).href, { cacheName: CACHE })) || fetch(pedido))()
  );
});
