// The service worker of Veltrano Effekt served over http: it keeps the page, its manifest and
// icons, so that the installed app (and the page's address) works without a network. Everything
// comes from the page's own server; a new build has a new cache name and replaces the old one.
"use strict";

const kCache = "veltrano-@VERSION@";
const kFiles = ["./", "index.html", "manifest.webmanifest", "icon-128.png", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kFiles))
      .then(() => self.skipWaiting())
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("veltrano-") && n !== kCache).map((n) => caches.delete(n))))
      .then(() => self.clients.claim())
  );
});

// What is kept comes from the cache; anything else of the page's own server from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(kCache).then((cache) => cache.match(request, { ignoreSearch: true }).then((kept) => kept || fetch(request)))
  );
});
