#!/usr/bin/python3
"""The pictures of the pages, in headless Chromium: for the README, fulltour with Options and
Colors open and the pointer on the sample menu (the screen alone) and fulltour's whole page on a
phone; for the site's index, each program's screen.

  picture.py SITE_DIR README_PICTURES_DIR INDEX_PICTURES_DIR
"""
import os
import sys

from page_driver import PHONE, Page, chromium, quiet_server

FULLTOUR = [('text', ' '), ('alt',), ('text', 'o'), ('text', 'c'), ('move', 46, 17)]
QUICKTOUR = [('key', 'enter'), ('key', 'down')]
ON_A_PHONE = [('press', 'Enter'), ('press', 'ALT'), ('press', 'Enter')]


def take(server, program, steps, phone=None):
    """The page after the steps: its screen alone, or on a phone the whole window."""
    driver = chromium(phone=phone)
    try:
        page = Page(driver, f'http://127.0.0.1:{server.server_port}/{program}.html')
        for step in steps:
            page.do(step)
        return driver.get_screenshot_as_png() if phone else page.screen.screenshot_as_png
    finally:
        driver.quit()


def main(site, readme, index):
    server = quiet_server(site)
    # Two device pixels to each CSS pixel keep the phone's picture a readable size.
    pictures = {
        os.path.join(readme, 'fulltour-web.png'): take(server, 'fulltour', FULLTOUR),
        os.path.join(readme, 'fulltour-phone.png'):
            take(server, 'fulltour', ON_A_PHONE, {**PHONE, 'pixelRatio': 2}),
        os.path.join(index, 'fulltour.png'): take(server, 'fulltour', FULLTOUR[:-1]),
        os.path.join(index, 'quicktour.png'): take(server, 'quicktour', QUICKTOUR),
    }
    server.shutdown()
    for path, png in pictures.items():
        with open(path, 'wb') as picture:
            picture.write(png)


if __name__ == '__main__':
    main(*sys.argv[1:4])
