#!/usr/bin/python3
"""The README's picture of a page: fulltour in headless Chromium with Options and Colors open and
the pointer on the sample menu, the screen alone as a PNG.

  picture.py SITE_DIR OUT.png
"""
import sys

from page_driver import Page, chromium, quiet_server

STEPS = [('text', ' '), ('alt',), ('text', 'o'), ('text', 'c'), ('move', 46, 17)]


def main(site, out):
    server = quiet_server(site)
    driver = chromium()
    try:
        page = Page(driver, f'http://127.0.0.1:{server.server_port}/fulltour.html')
        for step in STEPS:
            page.do(step)
        with open(out, 'wb') as picture:
            picture.write(page.screen.screenshot_as_png)
    finally:
        driver.quit()
        server.shutdown()


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
