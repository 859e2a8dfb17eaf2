#!/usr/bin/python3
"""Serves the static site, sending a file's precompressed form (NAME.br, NAME.gz beside it) to a
browser that accepts that encoding, with the type of the original.

  serve.py SITE_DIR [PORT]      (127.0.0.1, port 8000 unless given)
"""
import functools
import http.server
import os
import sys

ENCODINGS = (('br', '.br'), ('gzip', '.gz'))  # in the order they are preferred


def accepted(header):
    """The encodings that an Accept-Encoding header accepts (a q of 0 refuses one)."""
    names = set()
    for part in header.split(','):
        name, _, parameters = part.strip().partition(';')
        if parameters.replace(' ', '') not in ('q=0', 'q=0.0', 'q=0.00', 'q=0.000'):
            names.add(name.strip().lower())
    return names


class PrecompressedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript'}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isfile(path):
            wanted = accepted(self.headers.get('Accept-Encoding', ''))
            for encoding, suffix in ENCODINGS:
                if encoding in wanted and os.path.isfile(path + suffix):
                    return self.send_encoded(path, path + suffix, encoding)
        return super().send_head()

    def send_encoded(self, original, encoded, encoding):
        body = open(encoded, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(original))
        self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(os.fstat(body.fileno()).st_size))
        self.send_header('Vary', 'Accept-Encoding')
        self.end_headers()
        return body

    def log_message(self, *args):
        pass


def server(directory, port=0, handler=PrecompressedHandler):
    """A server of `directory` on 127.0.0.1 (port 0: any free port), not yet serving."""
    return http.server.ThreadingHTTPServer(('127.0.0.1', port),
                                           functools.partial(handler, directory=directory))


if __name__ == '__main__':
    site, port = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    print(f'Serving {site} on http://127.0.0.1:{port}/ (Ctrl-C stops it)')
    try:
        server(site, port).serve_forever()
    except KeyboardInterrupt:
        pass
