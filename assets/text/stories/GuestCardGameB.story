left Mayor = MC
right Iris = GuestCardGameB

[GuestCardGameBIntro]
Iris: I foresaw that we would meet. Or else that we would not. I am Madame Iris. | 우리가 만날 줄 알았지요. 아니면 못 만날 줄도. 아이리스라고 해요.
Iris: The mists will name a number. It hides among five cards, face down. | 안개가 숫자 하나를 일러 줄 거예요. 엎어 둔 다섯 장 속에 있죠.
Iris: We turn them over by turns, you first. Whoever finds the number wins. | 촌장님부터 번갈아 뒤집어서, 먼저 찾는 쪽이 이겨요.
Mayor: Can't you see which one it is? | 점술가시면 어느 카드인지 보이지 않나요?
Iris: My left eye says this one, my right eye that. I see a prize for you! Possibly. | 왼눈은 이거, 오른눈은 저거래요. 상품이 보이네요! 아마도.
