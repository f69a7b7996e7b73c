left Mayor = MC
right Ace = GuestCardGameA

[GuestCardGameAIntro]
Ace: Make way for Ace, king of beasts and king of cards! | 길을 비켜라! 동물의 왕이자 카드의 왕, 에이스 님이시다!
Ace: Five cards, one to five, face down. You draw, I draw. The higher card wins! | 1부터 5까지 엎어 둔 다섯 장. 한 장씩 뽑아 높은 쪽이 이긴다!
Mayor: Isn't that just luck? | 그냥 운 아닌가요?
Ace: So is being born a lion, and look how well I did it! | 사자로 태어난 것도 운이지. 짐이 얼마나 잘 해냈는지 보라!
Ace: Beat me, and a royal prize is yours. I shall hardly sulk at all. Draw! | 짐을 이기면 상을 내리마. 조금밖에 안 삐치겠다. 뽑아라!
