// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files, so that once loaded Poutrix opens with the network
// gone. The network is asked first, so that a new version on the server is
// taken as soon as it is there; the kept copy answers when it does not.
const CACHE = 'poutrix';
const FICHIERS = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest',
                  'poutrix_256.png', 'poutrix.svg', 'Lato-licence.txt'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FICHIERS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => { e.waitUntil(self.clients.claim()); });

self.addEventListener('fetch', (e) => {
  const r = e.request;
  if (r.method !== 'GET' || new URL(r.url).origin !== self.location.origin) return;
  e.respondWith(fetch(r).then((reponse) => {
    if (reponse.ok) {
      const copie = reponse.clone();
      caches.open(CACHE).then((c) => c.put(r, copie));
    }
    return reponse;
  }).catch(() => caches.match(r, {ignoreSearch: true}).then((gardee) => gardee || Response.error())));
});
